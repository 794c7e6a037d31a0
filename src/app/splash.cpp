// The splash window.
#include "app/splash.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/dialog_units.h"

namespace k36 {

CKalvorLogo::CKalvorLogo(const LanguageModule& module, QWidget* parent)
    : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setFixedSize(ui::dluSize(500, 74));
  auto* picture = new QLabel(this);
  picture->setPixmap(module.splash());
  picture->setAlignment(Qt::AlignCenter);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(picture);
}

// The time counts from the moment the window can be seen.
void CKalvorLogo::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  QTimer::singleShot(kShowMilliseconds, this, &QDialog::accept);
}

}  // namespace k36
