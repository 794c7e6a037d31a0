// The window's construction and what it shows of the current imprint.
#include "ui/main_window.h"

#include <QApplication>
#include <QTime>
#include <QVBoxLayout>

#include "shared/caption_ids.h"
#include "ui/composer_grid.h"
#include "ui/qt_bytes.h"
#include "ui/qt_prompter.h"
#include "ui/text_box_filter.h"

namespace k36::ui {
namespace {

// The layout's dialog font; the nearest sans-serif stands in when it is missing.
QFont dialogFont() {
  // If this family is missing, Qt matches the sans-serif style hint instead.
  QFont font(QStringLiteral("Microsoft Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(8);
  return font;
}

}  // namespace

// Without a prompter from outside, the window makes and owns a QtPrompter.
CMyK36VodexDlg::CMyK36VodexDlg(const LanguageModule& module, const WindowPlaces& places,
                               QWidget* parent)
    : CMyK36VodexDlg(module, places, nullptr, parent) {}

CMyK36VodexDlg::CMyK36VodexDlg(const LanguageModule& module, const WindowPlaces& places,
                               Prompter& prompter, QWidget* parent)
    : CMyK36VodexDlg(module, places, &prompter, parent) {}

// Each initialiser reads members set above it: m_prompter reads m_ownPrompter, and m_set,
// m_composer and m_transferDlg read m_session. The members' declaration order must keep this
// sequence.
CMyK36VodexDlg::CMyK36VodexDlg(const LanguageModule& module, const WindowPlaces& places,
                               Prompter* prompter, QWidget* parent)
    : QDialog(parent),
      m_module(module),
      m_ownPrompter(prompter ? nullptr : std::make_unique<QtPrompter>(this, module)),
      m_prompter(prompter ? *prompter : *m_ownPrompter),
      m_session(places.folders, places.lockFolder, m_prompter, module.strings()),
      m_set(m_session.set()),
      m_composer(m_set, m_session.history(), m_prompter, module.strings()),
      m_clockDlg(module, this),
      m_dateDlg(module, this),
      m_numDlg(module, this),
      m_portRoots(places.portRoots),
      m_portDlg(module, this),
      m_transferDlg(module, m_prompter, m_session.settingsStore(), m_portRoots, this) {
  setWindowTitle(module.caption(kCapMainTitle));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFont(dialogFont());
  m_grid = new ComposerGrid(module, this);
  // The filter ties the grid's text box to the session's palette.
  m_textBox = new TextBoxFilter(m_grid->textBox(), m_session.palette());
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // SetFixedSize holds the window at the grid's size hint, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(m_grid);
  createActions();
  buildMenu();
  connectButtons();
  connect(m_grid, &ComposerGrid::leftPressed, this, &CMyK36VodexDlg::leftPressed);
  connect(m_grid, &ComposerGrid::pointerMoved, this, &CMyK36VodexDlg::pointerMoved);
  connect(m_grid, &ComposerGrid::leftReleased, this, &CMyK36VodexDlg::leftReleased);
  connect(m_grid, &ComposerGrid::rightPressed, this, &CMyK36VodexDlg::contextMenu);
  connect(m_grid, &ComposerGrid::doubleClicked, this, &CMyK36VodexDlg::doubleClicked);
  // The timer is only connected here; this constructor does not start it.
  connect(&m_timer, &QTimer::timeout, this, &CMyK36VodexDlg::minuteTick);
  // Every event in the application passes through this window's event filter first, not only the
  // events of its own widgets.
  qApp->installEventFilter(this);
}

CMyK36VodexDlg::~CMyK36VodexDlg() {
  // A drag can end with its override cursor still on QApplication's stack, which outlives the
  // window, so it is removed here.
  if (m_cursorShown != kCursorNone) QApplication::restoreOverrideCursor();
}

// Each imprint has its own history, so its undo state is shown afresh too.
void CMyK36VodexDlg::showImprint() {
  mirror(m_composer.refresh());
  m_grid->showCaption(fromCp1252(m_set.caption()));
  // The enabled navigation directions depend only on the current imprint's number.
  showNavigation(ImprintSet::navigationState(m_set.currentNumber()));
}

PaletteValues CMyK36VodexDlg::paletteValues() const {
  return m_session.palette().values();
}

void CMyK36VodexDlg::minuteTick() {
  // Only the current minute is passed on; the composer decides what it changes.
  mirror(m_composer.minuteTick(QTime::currentTime().minute()));
}

}  // namespace k36::ui
