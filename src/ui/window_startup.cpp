// Opening and closing the window: the session's opening and closing, the
// palette's text shown, and the minute timer.

#include "shared/resource_ids.h"
#include "ui/main_window.h"
#include "ui/text_box_filter.h"

namespace k36::ui {
namespace {

constexpr int kTimerMilliseconds = 1000;

}  // namespace

bool CMyK36VodexDlg::openWindow() {
  setWindowIcon(m_module.icon(kIconApplication));
  if (!m_session.open()) return false;
  m_textBox->setContents(m_session.palette().text);
  showImprint();
  minuteTick();
  m_timer.start(kTimerMilliseconds);
  return true;
}

void CMyK36VodexDlg::reject() {
  if (m_session.isOpen()) {
    mirror(m_composer.windowClosing());
    if (!m_session.close()) return;
    m_timer.stop();
  }
  QDialog::reject();
}

// A damaged imprint in a read-only working copy has ended the session; the
// window ends as a failed opening does.
void CMyK36VodexDlg::closeAtOnce() {
  m_timer.stop();
  QDialog::reject();
}

}  // namespace k36::ui
