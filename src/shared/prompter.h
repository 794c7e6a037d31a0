// What the core shows to the user from inside an operation: message boxes and
// the file dialogs. The window supplies real dialogs; tests answer from a script.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace k36 {

enum class MessageKind { Error, Warning, Information };

// The title of the program's notices ("läuft bereits", "Inaktiv"), which is
// also the main window's title.
inline constexpr std::string_view kNoticeTitle = "K36 Vodex easy";

struct FileDialogRequest {
  std::string title;
  std::string fileName;          // the starting name, the last path chosen
  std::string filter;            // "Imprint sets|*.pce|"
  std::string defaultExtension;  // empty: none
  bool mustExist = false;
};

// A file dialog's filter of one file type: the language module's name of the
// type and its patterns ("*.pce"), which the dialog shows after the name.
inline std::string fileTypeFilter(std::string_view typeName, std::string_view patterns) {
  std::string filter(typeName);
  filter.append("|").append(patterns).append("|");
  return filter;
}

class Prompter {
 public:
  virtual ~Prompter() = default;
  virtual void message(MessageKind kind, std::string_view text, std::string_view title) = 0;
  // The chosen full path, or nothing when the user cancelled.
  virtual std::optional<std::string> chooseOpenFile(const FileDialogRequest& request) = 0;
  virtual std::optional<std::string> chooseSaveFile(const FileDialogRequest& request) = 0;
};

}  // namespace k36
