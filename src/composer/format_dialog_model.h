// The state of the time and date property dialogs: the chosen preset or own
// format, the live check of the own-format box, and Cancel's restore.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/format_check.h"
#include "model/format_presets.h"
#include "model/string_table.h"

namespace k36 {

enum class StatusColour { None, Blue, Red };

// The format always holds the last accepted expression: a preset's, one the
// own-format box accepted, or one applied from the settings. The choice is the
// radio button of the format, except that emptying the box goes back to the
// choice of the opening while the format stays.
class FormatDialogModel {
 public:
  // Starts with the first preset, the format used when no settings are read.
  // The table must outlive the model.
  FormatDialogModel(FormatKind kind, const StringTable& strings);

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
  // A format read from the settings; the choice follows matchPreset.
  void applyStoredFormat(std::string_view expression);

  const std::string& currentFormat() const { return m_format; }
  int choice() const { return m_choice; }
  // The radio button shown checked: the one last clicked, or the choice at opening.
  int checkedControl() const { return m_checked; }
  bool isOwnFormatEnabled() const { return m_ownEnabled; }
  const std::string& ownFormatText() const { return m_ownText; }
  const std::string& statusText() const { return m_status; }
  StatusColour statusColour() const;
  bool wrong() const { return m_wrong; }
  const std::vector<FormatPreset>& presets() const { return m_presets; }

 private:
  void showVerdict(const FormatCheckResult& verdict);

  FormatKind m_kind;
  const StringTable& m_strings;
  const std::vector<FormatPreset>& m_presets;
  int m_choice;
  std::string m_format;
  int m_savedChoice;
  std::string m_savedFormat;
  int m_checked;
  bool m_ownEnabled = false;
  std::string m_ownText;
  std::string m_status;
  bool m_wrong = false;
};

}  // namespace k36
