#pragma once
// A messenger for tests: records every box and answers questions from a script. It installs
// itself as the process's messenger for its lifetime.

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "base/messenger.h"

namespace lurpa::test {

class RecordingMessenger final : public Messenger {
public:
    RecordingMessenger() { setMessenger(this); }
    ~RecordingMessenger() override { setMessenger(nullptr); }
    RecordingMessenger(const RecordingMessenger&) = delete;
    RecordingMessenger& operator=(const RecordingMessenger&) = delete;

    MsgAnswer show(const MessageBox& box) override {
        shown.push_back(box);
        if (box.buttons == MsgButtons::Ok) return MsgAnswer::Ok;
        if (answers.empty()) {
            ADD_FAILURE() << "question without a scripted answer: " << box.text;
            return MsgAnswer::Cancel;
        }
        const MsgAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::vector<MessageBox> shown;
    std::deque<MsgAnswer> answers;  // the answers to the questions, in order
};

}  // namespace lurpa::test
