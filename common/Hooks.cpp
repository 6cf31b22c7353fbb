/*
 * Holds the message hook and the setting hook in function-local statics, created on first use. The
 * setters swap in the new hook and return the old one; showMessage and getSetting forward to the
 * hook, or fall back to a default while it is empty.
 */
#include "Hooks.h"

#include <utility>

namespace vorn {

namespace {
MessageHook& messageHook() {
    static MessageHook hook;
    return hook;
}
SettingHook& settingHook() {
    static SettingHook hook;
    return hook;
}
} // namespace

MessageHook setMessageHook(MessageHook hook) { return std::exchange(messageHook(), std::move(hook)); }

SettingHook setSettingHook(SettingHook hook) { return std::exchange(settingHook(), std::move(hook)); }

MessageAnswer showMessage(const std::string& text, MessageIcon icon, const std::string& title,
                          MessageButtons buttons) {
    const auto& hook = messageHook();
    if (!hook) {
        // Without a hook, a Yes/No question counts as declined and any other box as acknowledged.
        return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    }
    return hook(MessageRequest{text, icon, buttons, title});
}

std::string getSetting(const std::string& application, const std::string& section,
                       const std::string& key, const std::string& defaultValue) {
    const auto& hook = settingHook();
    return hook ? hook(application, section, key, defaultValue) : defaultValue;
}

} // namespace vorn
