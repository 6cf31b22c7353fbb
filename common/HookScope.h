#pragma once
// A hook installed for one scope. Every hook of the program is installed by a function that
// takes the new hook and returns the one it replaced (an empty function restores the
// default); the scope puts the former one back when it ends.
//
//     using ModalHookScope = HookScope<ModalHook, &setModalHook>;
#include <utility>

namespace vorn {

template <class Hook, Hook (*install)(Hook)> class HookScope {
public:
    explicit HookScope(Hook hook) : previous_(install(std::move(hook))) {}
    ~HookScope() { install(std::move(previous_)); }
    HookScope(const HookScope&) = delete;
    HookScope& operator=(const HookScope&) = delete;

private:
    Hook previous_;
};

} // namespace vorn
