/*
 * Test fixtures that each swap one process-wide setting for their lifetime: the message hook, the
 * setting hook or the decimal separator. Each saves what it replaced in its constructor and puts
 * it back in its destructor, so several of them must end in the reverse order of their creation,
 * as automatic objects do. Copying is deleted so that each restore happens once.
 */
#pragma once
// Recorders for tests: while one lives, messages are recorded (and answered as told)
// instead of shown, and settings come from an in-memory map.
#include "Hooks.h"
#include "NumberText.h"

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace vorn {

class MessageRecorder {
public:
    explicit MessageRecorder(MessageAnswer questionAnswer = MessageAnswer::Yes)
        : answer_(questionAnswer) {
        // The hook captures this, which is another reason copying is deleted: a copy would leave
        // the hook recording into the original object.
        previous_ = setMessageHook([this](const MessageRequest& r) {
            messages.push_back(r);
            // Only Yes/No questions get the chosen answer; a plain box is always acknowledged as
            // Ok.
            return r.buttons == MessageButtons::YesNo ? answer_ : MessageAnswer::Ok;
        });
    }
    ~MessageRecorder() { setMessageHook(previous_); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    void answerQuestionsWith(MessageAnswer a) { answer_ = a; }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& m : messages) {
            out.push_back(m.text);
        }
        return out;
    }

    std::vector<MessageRequest> messages;

private:
    MessageAnswer answer_;
    MessageHook previous_;
};

class SettingsFake {
public:
    SettingsFake() {
        previous_ = setSettingHook([this](const std::string& a, const std::string& s,
                                          const std::string& k, const std::string& d) {
            auto it = values.find({a, s, k});
            // A key never set answers with the caller's default, just as the empty hook does.
            return it == values.end() ? d : it->second;
        });
    }
    ~SettingsFake() { setSettingHook(previous_); }
    SettingsFake(const SettingsFake&) = delete;
    SettingsFake& operator=(const SettingsFake&) = delete;

    void set(const std::string& a, const std::string& s, const std::string& k,
             const std::string& v) {
        values[{a, s, k}] = v;
    }

    std::map<std::tuple<std::string, std::string, std::string>, std::string> values;

private:
    SettingHook previous_;
};

// Sets the decimal separator for one scope.
class SeparatorScope {
public:
    explicit SeparatorScope(char sep) : old_(decimalSeparator()) { setDecimalSeparator(sep); }
    ~SeparatorScope() { setDecimalSeparator(old_); }
    SeparatorScope(const SeparatorScope&) = delete;
    SeparatorScope& operator=(const SeparatorScope&) = delete;

private:
    char old_;
};

} // namespace vorn
