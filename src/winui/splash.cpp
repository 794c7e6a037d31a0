// The splash window, from a template built in memory.
#include "winui/splash.h"

#include "winui/dialog_template.h"

namespace k36::winui {
namespace {

constexpr int kPicture = 1;
constexpr UINT_PTR kCloseTimer = 1;
// The window's size in dialog units; the picture sits centred in real size.
constexpr DialogRect kSplashRect{0, 0, 500, 74};

struct SplashStart {
  HBITMAP picture;
  const StartMeasurement* measurement;  // null unless the start is measured
};

INT_PTR CALLBACK splashProcedure(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      const auto* start = reinterpret_cast<const SplashStart*>(lParam);
      ::SendDlgItemMessageW(dialog, kPicture, STM_SETIMAGE, IMAGE_BITMAP,
                            reinterpret_cast<LPARAM>(start->picture));
      if (start->measurement != nullptr) {
        start->measurement->watch(dialog);
      } else {
        // The time counts from the moment the window can be seen.
        ::SetTimer(dialog, kCloseTimer, kSplashMilliseconds, nullptr);
      }
      return TRUE;
    }
    case WM_TIMER:
      ::KillTimer(dialog, kCloseTimer);
      ::EndDialog(dialog, 0);
      return TRUE;
    case WM_CLOSE:  // as the measured start sends it after the first paint
      ::EndDialog(dialog, 0);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

void showSplash(const ResourceModule& module, const StartMeasurement* measurement) {
  const OwnedBitmap picture = module.splash();
  const SplashStart start{picture.get(), measurement};
  const DialogFrame frame{L"", WS_POPUP | WS_BORDER | DS_CENTER | DS_MODALFRAME, kSplashRect};
  const std::vector<DialogItem> items{
      {L"STATIC", L"", SS_BITMAP | SS_CENTERIMAGE, kPicture, kSplashRect}};
  const std::vector<DWORD> layout = buildDialogTemplate(frame, items);
  ::DialogBoxIndirectParamW(::GetModuleHandleW(nullptr),
                            reinterpret_cast<const DLGTEMPLATE*>(layout.data()), nullptr,
                            splashProcedure, reinterpret_cast<LPARAM>(&start));
}

}  // namespace k36::winui
