/*
 * Finds or creates the shared parent object of on-demand singletons, and turns a type's runtime
 * name into the readable one used for their objects and error lines.
 */
#include "core/SingletonBehaviour.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace wr {

Transform& AutoSinglentonRoot::AutocreateRoot() {
    if (!autoCreateRoot) {
        Engine& e = Engine::current();
        GameObject* found = e.find(autocreateRoomName);
        if (!found) {
            found = &e.createObject(autocreateRoomName);
            e.dontDestroyOnLoad(*found);
        }
        autoCreateRoot.reset(found);
    }
    return autoCreateRoot->transform();
}

std::string singletonTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> d(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    // A failed demangling falls back to the raw name; otherwise wr::Foo becomes Foo, cut after the
    // last colon pair.
    std::string name = status == 0 && d ? d.get() : type.name();
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

} // namespace wr
