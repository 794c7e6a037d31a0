// The time and date dialogs' choice, format and status line.
#include "composer/format_dialog_model.h"

#include "model/string_ids.h"

namespace k36 {
namespace {

// A wrong verdict shows this much of the rest of the expression.
constexpr std::size_t kShownRest = 5;

}  // namespace

FormatDialogModel::FormatDialogModel(FormatKind kind, const StringTable& strings)
    : m_kind(kind),
      m_strings(strings),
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
  ownFormatEdited(m_ownEnabled ? m_format : std::string());
}

void FormatDialogModel::choosePreset(int controlId) {
  for (const FormatPreset& preset : m_presets) {
    if (preset.controlId != controlId) continue;
    m_format = std::string(preset.expression);
    m_ownEnabled = false;
    ownFormatEdited(std::string());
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
    m_status.clear();
    m_wrong = false;
    m_choice = m_savedChoice;
    return;
  }
  showVerdict(checkOwnFormat(text, m_kind));
}

void FormatDialogModel::showVerdict(const FormatCheckResult& verdict) {
  m_wrong = false;
  if (isAccepted(verdict)) {
    m_format = m_ownText;
    m_choice = kOwnFormatControl;
    m_status.clear();
  } else if (isIncomplete(verdict)) {
    m_status = m_strings.text(kStrFormatIncomplete);
  } else {
    m_status = verdict.substr(0, kShownRest) + m_strings.text(kStrFormatWrong);
    m_wrong = true;
  }
}

void FormatDialogModel::cancel() {
  m_choice = m_savedChoice;
  m_format = m_savedFormat;
}

void FormatDialogModel::applyStoredFormat(std::string_view expression) {
  m_format = std::string(expression);
  m_choice = matchPreset(expression, m_presets);
}

StatusColour FormatDialogModel::statusColour() const {
  if (m_status.empty()) return StatusColour::None;
  return m_wrong ? StatusColour::Red : StatusColour::Blue;
}

}  // namespace k36
