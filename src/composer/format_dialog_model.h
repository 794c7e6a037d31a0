// The state of the time and date property dialogs: the chosen preset or own
// format, the live check of the own-format box, and Cancel's restore.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/format_check.h"
#include "model/format_presets.h"

namespace k36 {

enum class StatusColour { None, Blue, Red };

// The status line below the own-format box, for a front end to word: the
// box's characters from quoteStart (quoteLength of them, at most five),
// then the string textId, in the colour given. An empty line has textId 0.
struct StatusLine {
  int textId = 0;
  std::size_t quoteStart = 0;
  std::size_t quoteLength = 0;
  StatusColour colour = StatusColour::None;

  bool operator==(const StatusLine& other) const {
    return textId == other.textId && quoteStart == other.quoteStart &&
           quoteLength == other.quoteLength && colour == other.colour;
  }
};

// The format always holds the last accepted expression: a preset's, one the
// own-format box accepted, or one applied from the settings. The choice is the
// radio button of the format, except that emptying the box goes back to the
// choice of the opening while the format stays.
class FormatDialogModel {
 public:
  // Starts with the first preset, the format used when no settings are read.
  explicit FormatDialogModel(FormatKind kind);

  // The dialog opens: remembers choice and format for Cancel and fills the
  // own-format box from them, checking what it puts there.
  void open();
  // A preset's radio button; an unknown control changes nothing.
  void choosePreset(int controlId);
  // The "Eigenes Format" radio button: the box opens for typing only.
  void chooseOwnFormat();
  void ownFormatEdited(std::string_view text);
  void ok() {}
  void cancel();
  // The format the dialog shows at its next opening.
  void setFormat(const FormatSetting& format);
  // The format and its radio button; after Cancel, those of the opening.
  FormatSetting format() const { return {m_format, m_choice}; }

  const std::string& currentFormat() const { return m_format; }
  int choice() const { return m_choice; }
  // The radio button shown checked: the one last clicked, or the choice at opening.
  int checkedControl() const { return m_checked; }
  bool isOwnFormatEnabled() const { return m_ownEnabled; }
  const std::string& ownFormatText() const { return m_ownText; }
  const StatusLine& statusLine() const { return m_status; }
  bool wrong() const { return m_status.colour == StatusColour::Red; }
  const std::vector<FormatPreset>& presets() const { return m_presets; }

 private:
  void showVerdict(const FormatVerdict& verdict);

  FormatKind m_kind;
  const std::vector<FormatPreset>& m_presets;
  int m_choice;
  std::string m_format;
  int m_savedChoice;
  std::string m_savedFormat;
  int m_checked;
  bool m_ownEnabled = false;
  std::string m_ownText;
  StatusLine m_status;
};

}  // namespace k36
