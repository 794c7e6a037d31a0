// Opening and closing the window: settings, working copy, the single-instance
// guard, and what is stored and written on the way out.
#include <QTime>

#include "model/format_presets.h"
#include "model/string_ids.h"
#include "shared/resource_ids.h"
#include "storage/left_temporaries.h"
#include "storage/system_settings.h"
#include "storage/working_copy_start.h"
#include "ui/main_window.h"
#include "ui/text_box_filter.h"

namespace k36::ui {
namespace {

constexpr int kTimerMilliseconds = 1000;

}  // namespace

bool CMyK36VodexDlg::openWindow() {
  setWindowIcon(m_module.icon(kIconApplication));
  m_settings.exportPath.clear();
  if (!startWorkingCopy(m_copy, m_set, *m_settingsStore, m_settings)) return false;
  applySettings();
  m_lock.emplace(platform::runtimeFolder());
  if (!m_lock->acquire()) {
    m_lock.reset();
    m_prompter.message(MessageKind::Information, m_module.strings().text(kStrAlreadyRunning),
                       kWindowTitle);
    return false;
  }
  // Crashed rewrites of earlier runs; a second instance, turned away above,
  // touches nothing.
  removeLeftTemporaries(m_copy.path(), systemSettingsFile(m_folders));
  m_set.rebuildLines();
  showImprint();
  m_ticker.tick(QTime::currentTime().minute());
  m_timer.start(kTimerMilliseconds);
  m_open = true;
  return true;
}

void CMyK36VodexDlg::applySettings() {
  const NumberingFormat& numbering = m_settings.numbering;
  m_numDlg.applyNumberingFormat(numbering.numberingTemplate(), numbering.numberingExpression());
  m_textBox->setContents(m_settings.text);
  m_clockDlg.applyStoredFormat(m_settings.clockFormat.expression);
  m_dateDlg.applyStoredFormat(m_settings.dateFormat.expression);
}

void CMyK36VodexDlg::collectSettings() {
  m_settings.currentImprint = m_set.currentImprint();
  m_settings.numbering.applyNumberingFormat(m_set.numberingTemplate(),
                                            m_numDlg.numberingExpression());
  m_settings.text = m_textBox->contents();
  m_settings.clockFormat = FormatSetting::fromExpression(m_clockDlg.currentFormat(), timePresets());
  m_settings.dateFormat = FormatSetting::fromExpression(m_dateDlg.currentFormat(), datePresets());
}

void CMyK36VodexDlg::reject() {
  if (m_open) {
    // An element in flight goes back first, so it is stored where it was.
    if (m_drag.active()) cancelDrag();
    if (!storeBeforeClosing()) return;
    m_open = false;
    collectSettings();
    saveProgramSettings(*m_settingsStore, m_settings);
    m_timer.stop();
    m_lock.reset();
  }
  QDialog::reject();
}

// A store that fails keeps the window open once, so the user can still save
// the set elsewhere; asked again, the window closes without storing, as long
// as no store has worked since.
bool CMyK36VodexDlg::storeBeforeClosing() {
  if (m_set.unchanged() || !m_copy.writable()) return true;
  if (m_exitRefused && m_copy.lastStoreFailed()) return true;
  m_exitRefused = !m_copy.storeImprint(m_set);
  return !m_exitRefused;
}

// A damaged imprint in a read-only working copy ends the window as a failed
// opening does: without storing or writing anything.
void CMyK36VodexDlg::closeAtOnce() {
  m_open = false;
  m_timer.stop();
  m_lock.reset();
  QDialog::reject();
}

}  // namespace k36::ui
