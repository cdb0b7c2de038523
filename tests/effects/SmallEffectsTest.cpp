// FadeAlpha's curve on a shared material, starAnim's random clip pace, chupscreen's pictures.
#include "platform/ui/UiFixture.h"

#include "effects/chupscreen.h"
#include "platform/anim/Animator.h"
#include "platform/runtime/Launch.h"
#include "platform/ui/ScreenCapture.h"
#include "platform/ui/UIImage.h"

#include <cstdlib>
#include <regex>

namespace wr::test {

class SmallEffectsTest : public UiFixture {};

TEST_F(SmallEffectsTest, FadeAlphaDrivesTheSharedMaterial) {
    // Builds an image with an optional FadeAlpha. A and B name the same material but only A fades,
    // so a change seen on B must have come through the material; C names none and must stay
    // opaque.
    auto image = [](const char* name, const char* material, bool fades) {
        nlohmann::json comps = {{{"type", "RectTransform"}},
                                {{"type", "UIImage"}, {"material", material}}};
        if (fades)
            comps.push_back(nlohmann::json::parse(R"({"type": "FadeAlpha", "fadeCurve":
                {"keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]}})"));
        return nlohmann::json{{"name", name}, {"components", comps}};
    };
    loadObjects(
        canvas({image("A", "Glow", true), image("B", "Glow", false), image("C", "", false)}));
    runFrames(30); // half a second of game time
    // The curve falls from 1 to 0 over one second, so after 30 frames at 60 a second the alpha is
    // 1 - 0.5 = 0.5.
    EXPECT_NEAR(component<UIImage>("Canvas/A").materialColor().a, 0.5f, 1e-3f);
    EXPECT_NEAR(component<UIImage>("Canvas/B").materialColor().a, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(component<UIImage>("Canvas/C").materialColor().a, 1);
    engine().setTimeScale(0); // game time: a pause holds it
    runFrames(10);
    EXPECT_NEAR(component<UIImage>("Canvas/B").materialColor().a, 0.5f, 1e-3f);
}

TEST_F(SmallEffectsTest, StarAnimGivesTheSharedClipARandomPace) {
    // The clip has to exist as a resource before loadObjects creates the animators that refer to
    // it.
    writeResource("Animations/Test/Twinkle", nlohmann::json::parse(R"({"loop": true, "tracks": [
        {"property": "scale", "keys": [{"t": 0, "v": [1, 1]}, {"t": 0.5, "v": [1.3, 1.3]}]}]})"));
    // Image and Animator both start disabled, so finding them enabled after a frame shows that
    // starAnim switched them on.
    auto star = [](const char* name) {
        return nlohmann::json{
            {"name", name},
            {"components",
             {{{"type", "RectTransform"}},
              {{"type", "UIImage"}, {"enabled", false}},
              {{"type", "Animator"}, {"clip", "Animations/Test/Twinkle"}, {"enabled", false}},
              {{"type", "starAnim"}}}}};
    };
    loadObjects(canvas({star("S1"), star("S2")}));
    runFrames(1);
    auto& a1 = component<Animator>("Canvas/S1");
    EXPECT_TRUE(a1.enabled());
    EXPECT_TRUE(component<UIImage>("Canvas/S1").enabled());
    float fps = a1.currentClip()->frameRate();
    // The pace is random, so the test can check its range but no exact value.
    EXPECT_GE(fps, 40);
    EXPECT_LE(fps, 500);
    EXPECT_EQ(a1.currentClip(), component<Animator>("Canvas/S2").currentClip()); // one shared clip
}

TEST(Screenshots, FileNamesPadTheFrameToFourDigits) {
    // Four digits are a minimum width, not a limit: 7 becomes 0007, while 10000 keeps all five
    // digits.
    const std::pair<long, const char*> cases[] = {
        {0, "0000 shot.png"},    {7, "0007 shot.png"},      {123, "0123 shot.png"},
        {9999, "9999 shot.png"}, {10000, "10000 shot.png"}, {123456, "123456 shot.png"}};
    for (auto& [frame, name] : cases)
        EXPECT_EQ(chupscreen::shotFileName(frame), name);
}

TEST(Screenshots, DataDirectoryAndFoldersInsideIt) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    // The values are copied at once because setenv and unsetenv may invalidate what getenv
    // returned. Later the old pointers are only compared with null, to tell an unset variable from
    // an empty one.
    std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";
    LaunchOptions o;
    // Default options carry no data directory of their own, so the path comes from the
    // environment: XDG_DATA_HOME first, then HOME. A configured dataDir, tried further down, wins
    // over both.
    ScreenCapture::configure(o);
    setenv("XDG_DATA_HOME", "/data/xdg", 1);
    EXPECT_EQ(ScreenCapture::dataDirectory(), "/data/xdg/wreckride");
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(ScreenCapture::dataDirectory(), "/home/player/.local/share/wreckride");
    o.dataDir = "/games/wr";
    ScreenCapture::configure(o);
    EXPECT_EQ(ScreenCapture::dataDirectory(), "/games/wr");
    EXPECT_EQ(ScreenCapture::insideDataDirectory("ScreenshotFolder/a"),
              "/games/wr/ScreenshotFolder/a");
    // An empty result means the folder is refused. "a/../../b" looks relative and harmless at its
    // start, but it goes one level down and two up, so it ends outside.
    for (const char* bad : {"", "../elsewhere", "/tmp/shots", "a/../../b"})
        EXPECT_TRUE(ScreenCapture::insideDataDirectory(bad).empty()) << bad;
    // The configuration is static, so it is put back for the tests that follow, and so is the
    // environment. XDG_DATA_HOME was left unset above and needs restoring only if it had a value;
    // HOME was set and may have to be removed.
    ScreenCapture::configure({});
    if (oldXdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    if (oldHome)
        setenv("HOME", savedHome.c_str(), 1);
    else
        unsetenv("HOME");
}

TEST_F(SmallEffectsTest, ChupscreenRecordsIntoTheDataDirectoryAtItsFrameRate) {
    // The process id keeps test runs that go on at the same time out of each other's directories.
    auto dataDir =
        std::filesystem::temp_directory_path() / ("wr_shots_" + std::to_string(getpid()));
    LaunchOptions o;
    o.dataDir = dataDir.string();
    ScreenCapture::configure(o);
    std::vector<std::filesystem::path> shots;
    // The handler takes the place of the real capture: it notes the path and reports success. It
    // refers to the local list, so it must be removed before the test ends.
    ScreenCapture::setHandler([&](const std::filesystem::path& p) {
        shots.push_back(p);
        return true;
    });
    // A folder that tries to leave the data directory falls back to the standard one.
    loadObjects({{"name", "Recorder"},
                 {"components",
                  {{{"type", "chupscreen"},
                    {"frameRate", 10},
                    {"timechup", 0.55},
                    {"folder", "../out"}}}}});
    runFrames(31);
    ScreenCapture::setHandler({});
    ScreenCapture::configure({});

    EXPECT_FLOAT_EQ(engine().time().deltaTime, 0.1f); // each frame is a tenth of a second
    EXPECT_TRUE(find("Recorder").persistent());
    EXPECT_TRUE(std::filesystem::is_directory(dataDir / "ScreenshotFolder"));
    ASSERT_GE(shots.size(), 4u);
    std::vector<long> framesShot;
    for (auto& p : shots) {
        EXPECT_EQ(p.parent_path(), dataDir / "ScreenshotFolder");
        std::smatch m;
        std::string name = p.filename().string();
        ASSERT_TRUE(std::regex_match(name, m, std::regex(R"((\d{4,}) shot\.png)"))) << name;
        framesShot.push_back(std::stol(m[1]));
    }
    // At 0.1 s a frame, 0.55 s is first reached on the sixth frame (0.6 s). The constant gap of 6
    // shows that the wait starts afresh after each picture; carrying the extra 0.05 s over would
    // mix gaps of 5 and 6.
    for (size_t i = 1; i < framesShot.size(); ++i)
        EXPECT_EQ(framesShot[i] - framesShot[i - 1], 6);
    // With an error code, a failed clean-up is ignored instead of throwing and failing the test.
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
}

} // namespace wr::test
