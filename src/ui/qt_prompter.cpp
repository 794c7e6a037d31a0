// Message boxes and file dialogs for the core.
#include "ui/qt_prompter.h"

#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "shared/caption_ids.h"
#include "shared/resource_ids.h"
#include "ui/file_filter.h"
#include "ui/qt_bytes.h"

namespace k36::ui {

namespace {

// Gives each message kind its box icon; the NoIcon fallback after the switch is reached only by a
// kind outside the three named ones.
QMessageBox::Icon iconOf(MessageKind kind) {
  switch (kind) {
    case MessageKind::Error:
      return QMessageBox::Critical;
    case MessageKind::Warning:
      return QMessageBox::Warning;
    case MessageKind::Information:
      return QMessageBox::Information;
  }
  return QMessageBox::NoIcon;
}

// The dialog's default suffix goes without its dot.
QString suffixOf(const std::string& extension) {
  // The extension arrives as file-system bytes; every leading dot is stripped, so "..abc" gives
  // "abc", and an empty extension leaves the dialog without a default suffix.
  QString suffix = QFile::decodeName(QByteArray::fromStdString(extension));
  while (suffix.startsWith(QLatin1Char('.'))) suffix.remove(0, 1);
  return suffix;
}

}  // namespace

QtPrompter::QtPrompter(QWidget* parent, const LanguageModule& module)
    : m_parent(parent), m_module(module) {}

void QtPrompter::message(MessageKind kind, std::string_view text, std::string_view title) {
  // Plain text, so a message holding "<" or "&" is shown as written and not read as markup.
  QMessageBox box(iconOf(kind), fromCp1252(title), fromCp1252(text), QMessageBox::Ok, m_parent);
  box.setTextFormat(Qt::PlainText);
  // The module's own caption, so the box speaks the module's language.
  box.button(QMessageBox::Ok)->setText(m_module.caption(kCapAboutOk));
  box.setWindowIcon(m_module.icon(kIconApplication));
  box.exec();
}

std::optional<std::string> QtPrompter::chooseOpenFile(const FileDialogRequest& request) {
  return chooseFile(request, false);
}

std::optional<std::string> QtPrompter::chooseSaveFile(const FileDialogRequest& request) {
  return chooseFile(request, true);
}

// Open and save share one dialog; mustExist alone decides whether only an existing file can be
// picked, whatever the accept mode.
std::optional<std::string> QtPrompter::chooseFile(const FileDialogRequest& request, bool save) {
  QFileDialog dialog(m_parent, fromCp1252(request.title));
  dialog.setWindowIcon(m_module.icon(kIconApplication));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  if (save) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setNameFilters(qtNameFilters(request.filter));
  dialog.setDefaultSuffix(suffixOf(request.defaultExtension));
  // Without a proposed name the dialog starts at its own default place.
  if (!request.fileName.empty())
    dialog.selectFile(QFile::decodeName(QByteArray::fromStdString(request.fileName)));
  // A cancelled dialog, or one that returns no file, gives nothing; otherwise the first chosen
  // path goes back encoded with encodeName, the counterpart of the decodeName used on the way in.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
}

}  // namespace k36::ui
