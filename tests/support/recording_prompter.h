// A prompter that records every message and answers file dialogs from a script.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "shared/prompter.h"

namespace k36::test {

struct ShownMessage {
  MessageKind kind;
  std::string text;
  std::string title;
};

class RecordingPrompter : public Prompter {
 public:
  void message(MessageKind kind, std::string_view text, std::string_view title) override {
    messages.push_back({kind, std::string(text), std::string(title)});
  }
  std::optional<std::string> chooseOpenFile(const FileDialogRequest& request) override {
    return answer(request);
  }
  std::optional<std::string> chooseSaveFile(const FileDialogRequest& request) override {
    return answer(request);
  }

  std::vector<ShownMessage> messages;
  std::vector<FileDialogRequest> dialogs;
  // Answers for the file dialogs in order; nothing left means the user cancels.
  std::deque<std::optional<std::string>> fileAnswers;

 private:
  std::optional<std::string> answer(const FileDialogRequest& request) {
    dialogs.push_back(request);
    if (fileAnswers.empty()) return std::nullopt;
    auto next = fileAnswers.front();
    fileAnswers.pop_front();
    return next;
  }
};

}  // namespace k36::test
