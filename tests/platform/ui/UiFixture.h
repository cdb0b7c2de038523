#pragma once
// An engine with the camera rig, animator and UI services, a private resource folder, and
// helpers to build UI from scene JSON and to drive the pointer.
#include "platform/anim/AnimatorSystem.h"
#include "platform/camera/CameraRigSystem.h"
#include "platform/input/PointerEvents.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/ui/UiSystem.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace wr::test {

class UiFixture : public ::testing::Test {
  protected:
    static constexpr double kFrame = 1.0 / 60.0;

    UiFixture() {
        root_ = std::filesystem::temp_directory_path() /
                ("wr_ui_test_" + std::to_string(getpid()) + "_" + std::to_string(counter()++));
        std::filesystem::create_directories(root_);
        engine_ = std::make_unique<Engine>(std::make_unique<FixedClock>(kFrame), root_);
        engine_->addSystem<CameraRigSystem>(*engine_);
        engine_->addSystem<AnimatorSystem>(*engine_);
        ui_ = &engine_->addSystem<UiSystem>(*engine_);
        LogCapture::clear();
    }
    ~UiFixture() override {
        engine_.reset();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    Engine& engine() { return *engine_; }
    UiSystem& ui() { return *ui_; }

    /// Writes a resource file (path without ".json") under the private resource folder.
    void writeResource(const std::string& path, const nlohmann::json& doc) {
        auto file = root_ / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << doc.dump(2);
    }
    /// Loads scene objects (a list, or one object); fails the test when the document is bad.
    void load(const nlohmann::json& objects) {
        nlohmann::json list = objects.is_array() ? objects : nlohmann::json::array({objects});
        ASSERT_TRUE(engine_->loadSceneJson({{"objects", list}}, "test.json"))
            << (LogCapture::lines().empty() ? "" : LogCapture::lines().back().text);
    }
    GameObject& find(const std::string& path) {
        GameObject* o = engine_->find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    template <class T> T& get(const std::string& path) {
        T* c = find(path).getComponent<T>();
        EXPECT_NE(c, nullptr) << path;
        return *c;
    }
    void frames(int n) { engine_->runFrames(n); }

    // Pointer input in screen pixels (y down); the test canvas is 1280x720 at scale 1.
    static void down(Vec2 p, int id = 0) { PointerEvents::post({PointerEvent::Kind::Down, p, id}); }
    static void move(Vec2 p, int id = 0) { PointerEvents::post({PointerEvent::Kind::Move, p, id}); }
    static void up(Vec2 p, int id = 0) { PointerEvents::post({PointerEvent::Kind::Up, p, id}); }
    static void tap(Vec2 p, int id = 0) {
        down(p, id);
        up(p, id);
    }

  private:
    static int& counter() {
        static int c = 0;
        return c;
    }
    std::filesystem::path root_;
    std::unique_ptr<Engine> engine_;
    UiSystem* ui_ = nullptr;
};

/// A rectangle component entry: anchored at the parent's centre with a pivot in its middle.
inline nlohmann::json rect(float x, float y, float w, float h) {
    return {{"type", "RectTransform"}, {"anchoredPosition", {x, y}}, {"sizeDelta", {w, h}}};
}

/// A root canvas of 1280x720 holding `children`.
inline nlohmann::json canvas(const nlohmann::json& children) {
    return nlohmann::json{
        {"name", "Canvas"}, {"components", {{{"type", "Canvas"}}}}, {"children", children}};
}

} // namespace wr::test
