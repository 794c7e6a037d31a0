// The time and date dialogs' choice, format and status line.
#include "composer/format_dialog_model.h"

#include <algorithm>

#include "shared/string_ids.h"

namespace k36 {
namespace {

// A wrong verdict quotes this much of the expression from its offending character.
constexpr std::size_t kShownRest = 5;

}  // namespace

// The saved choice and format start equal to the first preset's, so a Cancel before any opening
// restores that preset.
FormatDialogModel::FormatDialogModel(FormatKind kind)
    : m_kind(kind),
      m_presets(kind == FormatKind::Time ? timePresets() : datePresets()),
      m_choice(m_presets.front().controlId),
      m_format(m_presets.front().expression),
      m_savedChoice(m_choice),
      m_savedFormat(m_format),
      m_checked(m_choice) {}

void FormatDialogModel::open() {
  m_savedChoice = m_choice;
  m_savedFormat = m_format;
  m_checked = m_choice;
  m_ownEnabled = m_choice == kOwnFormatControl;
  // Judging the box's text can set the choice to the own format again, and an empty box sets it
  // back to the saved choice, which open has just made equal to the current one.
  ownFormatEdited(m_ownEnabled ? m_format : std::string());
}

void FormatDialogModel::choosePreset(int controlId) {
  for (const FormatPreset& preset : m_presets) {
    if (preset.controlId != controlId) continue;
    m_format = std::string(preset.expression);
    m_ownEnabled = false;
    ownFormatEdited(std::string());
    // The choice is set only after the box is emptied, because emptying it resets the choice to
    // the one saved at opening.
    m_choice = controlId;
    m_checked = controlId;
    return;
  }
}

void FormatDialogModel::chooseOwnFormat() {
  m_ownEnabled = true;
  m_checked = kOwnFormatControl;
}

void FormatDialogModel::ownFormatEdited(std::string_view text) {
  m_ownText = std::string(text);
  if (text.empty()) {
    m_status = StatusLine();
    // Emptying the box keeps the last accepted format and returns only the radio choice to that of
    // the opening.
    m_choice = m_savedChoice;
    return;
  }
  showVerdict(judgeOwnFormat(text, m_kind));
}

void FormatDialogModel::showVerdict(const FormatVerdict& verdict) {
  switch (verdict.kind) {
    case VerdictKind::Accepted:
      m_format = m_ownText;
      m_choice = kOwnFormatControl;
      m_status = StatusLine();
      break;
    // An incomplete expression leaves the format and choice as they were; only the status line
    // changes.
    case VerdictKind::Incomplete:
      m_status = {kStrFormatIncomplete, 0, 0, StatusColour::Blue};
      break;
    case VerdictKind::Wrong:
      // The quote is capped at five characters: a wrong stretch of 12 shows 5, one of 3 shows 3.
      m_status = {kStrFormatWrong, verdict.wrongStart, std::min(verdict.wrongLength, kShownRest),
                  StatusColour::Red};
      break;
  }
}

// The checked button, box text and status are not restored here; the next open sets them from the
// restored choice and format.
void FormatDialogModel::cancel() {
  m_choice = m_savedChoice;
  m_format = m_savedFormat;
}

void FormatDialogModel::setFormat(const FormatSetting& format) {
  m_format = format.expression;
  m_choice = format.presetControl;
}

}  // namespace k36
