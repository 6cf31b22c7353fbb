#pragma once
// The two services the Qt-free libraries need from the program around them: showing a
// message box and reading a per-user setting. The program installs Qt implementations at
// start; tests install recorders. With nothing installed, messages go nowhere (answered
// as OK / No) and every setting reads as its default.
#include <functional>
#include <string>

namespace vorn {

enum class MessageIcon { None, Critical, Question, Exclamation, Information };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

struct MessageRequest {
    std::string text;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    std::string title; // empty: the program's own title
};

using MessageHook = std::function<MessageAnswer(const MessageRequest&)>;
using SettingHook = std::function<std::string(const std::string& application,
                                              const std::string& section, const std::string& key,
                                              const std::string& defaultValue)>;

// Installs a hook; an empty function restores the default. Returns the former hook.
MessageHook setMessageHook(MessageHook hook);
SettingHook setSettingHook(SettingHook hook);

MessageAnswer showMessage(const std::string& text, MessageIcon icon = MessageIcon::None,
                          const std::string& title = {},
                          MessageButtons buttons = MessageButtons::Ok);

std::string getSetting(const std::string& application, const std::string& section,
                       const std::string& key, const std::string& defaultValue = {});

} // namespace vorn
