// Dialog items from layout records, and the look a template cannot carry.
#include "winui/layout_dialog.h"

#include <commctrl.h>

#include <algorithm>

namespace k36::winui {
namespace {

// Used both as the text background and as the brush colour, so a preview line's cells and the rest
// of its control match.
constexpr COLORREF kPreviewBackground = RGB(235, 253, 255);
// The main window warns in pure red; the device dialogs' failure lines are a
// lighter red.
constexpr COLORREF kWarningRed = RGB(255, 0, 0);
constexpr COLORREF kFailureRed = RGB(255, 50, 50);
// A preview line's character cell in pixels at 96 DPI: large, heavy letters.
constexpr int kPreviewCellPixels = 26;
// An icon button keeps this many pixels (at 96 DPI) around its picture.
constexpr int kButtonPictureMargin = 10;
// A combo box's template height includes its drop-down list.
constexpr short kComboListHeight = 100;

// For these kinds the layout's caption field holds a picture number, not a caption; see
// layoutItems and showPictures.
bool isPicture(ControlKind kind) {
  return kind == ControlKind::Icon || kind == ControlKind::IconButton;
}

// The centred hint wins and ignores the wrap hint. Otherwise the preview hint adds vertical
// centring, and the wrap hint chooses between SS_LEFT and SS_LEFTNOWORDWRAP. For Preview|WordWrap
// the result is SS_NOPREFIX|SS_CENTERIMAGE|SS_LEFT.
DWORD labelStyle(unsigned hints) {
  DWORD style = SS_NOPREFIX;
  if (hints & kHintCentred) return style | SS_CENTER;
  if (hints & kHintPreview) style |= SS_CENTERIMAGE;
  return style | ((hints & kHintWordWrap) ? SS_LEFT : SS_LEFTNOWORDWRAP);
}

// Each item starts as a STATIC with style 0 at the layout's dialog-unit rectangle. A progress bar
// keeps style 0 and changes only its class.
DialogItem itemFor(const LayoutControl& control, std::wstring caption) {
  DialogItem item{L"STATIC", std::move(caption), 0, control.id,
                  DialogRect{static_cast<short>(control.x), static_cast<short>(control.y),
                             static_cast<short>(control.cx), static_cast<short>(control.cy)}};
  item.hidden = (control.hints & kHintHidden) != 0;
  switch (control.kind) {
    case ControlKind::GroupBox:
      item.className = L"BUTTON";
      item.style = BS_GROUPBOX;
      break;
    case ControlKind::Label:
      item.style = labelStyle(control.hints);
      break;
    case ControlKind::Icon:
      // Notified of the pointer, so its tooltip shows.
      item.style = SS_ICON | SS_CENTERIMAGE | SS_NOTIFY;
      break;
    case ControlKind::Edit:
      item.className = L"EDIT";
      item.style = ES_AUTOHSCROLL | WS_TABSTOP;
      item.exStyle = WS_EX_CLIENTEDGE;
      break;
    case ControlKind::Button:
      item.className = L"BUTTON";
      item.style = ((control.hints & kHintDefault) ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | WS_TABSTOP;
      break;
    case ControlKind::IconButton:
      item.className = L"BUTTON";
      item.style = BS_PUSHBUTTON | BS_ICON | WS_TABSTOP;
      break;
    case ControlKind::RadioButton:
      item.className = L"BUTTON";
      item.style = BS_AUTORADIOBUTTON | WS_TABSTOP;
      break;
    case ControlKind::Combo:
      item.className = L"COMBOBOX";
      item.style = CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP;
      // A 12-unit combo record becomes 112 units high, so the list has room when it drops.
      item.rect.height = static_cast<short>(item.rect.height + kComboListHeight);
      break;
    case ControlKind::ProgressBar:
      item.className = PROGRESS_CLASSW;
      break;
  }
  return item;
}

// MulDiv rounds to nearest: 26 pixels at 144 DPI gives 39.
int scaled(int pixelsAt96, UINT dpi) {
  return ::MulDiv(pixelsAt96, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
}

// Starts from the base font's LOGFONT, so charset and the rest follow the dialog font. A given
// face also sets a fixed-pitch modern family. A height of 0 keeps the base height, and the weight
// is always replaced.
OwnedFont fontLike(HFONT base, const wchar_t* face, LONG height, LONG weight) {
  LOGFONTW font{};
  ::GetObjectW(base, sizeof font, &font);
  if (face != nullptr) {
    ::wcsncpy(font.lfFaceName, face, LF_FACESIZE - 1);
    font.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
  }
  if (height != 0) font.lfHeight = height;
  font.lfWeight = weight;
  return OwnedFont(::CreateFontIndirectW(&font));
}

}  // namespace

std::vector<DialogItem> layoutItems(const WindowLayout& layout, const ResourceModule& module) {
  std::vector<DialogItem> items;
  items.reserve(layout.count);
  for (const LayoutControl& control : layout) {
    // Pictures and controls with caption 0 get empty text.
    const bool captioned = control.caption != 0 && !isPicture(control.kind);
    items.push_back(
        itemFor(control, captioned ? module.caption(layout.dialog, control.caption) : L""));
  }
  return items;
}

DialogFrame layoutFrame(const WindowLayout& layout, std::wstring title, DWORD style) {
  DialogFrame frame{std::move(title), style,
                    DialogRect{0, 0, static_cast<short>(layout.cx), static_cast<short>(layout.cy)}};
  frame.pointSize = static_cast<WORD>(layout.pointSize);
  return frame;
}

std::vector<DWORD> layoutTemplate(const WindowLayout& layout, const ResourceModule& module,
                                  std::wstring title, DWORD style) {
  return buildDialogTemplate(layoutFrame(layout, std::move(title), style),
                             layoutItems(layout, module));
}

LayoutLook::LayoutLook(const WindowLayout& layout, const ResourceModule& module)
    : m_layout(layout), m_module(module) {}

// m_dialog is set first because makeFonts, pictureSide and the tooltips all read it.
void LayoutLook::apply(HWND dialog) {
  m_dialog = dialog;
  makeFonts();
  for (const LayoutControl& control : m_layout) {
    // Controls without a font hint get nullptr and keep the template's font, because no WM_SETFONT
    // is sent.
    HFONT font = LayoutLook::font(control.hints);
    if (font != nullptr)
      ::SendDlgItemMessageW(dialog, control.id, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  }
  // The pictures of the old resolution go once every control shows its new one.
  const std::map<std::pair<int, int>, OwnedIcon> before = std::move(m_icons);
  // The moved-from map is cleared so the icon cache starts empty for the new side.
  m_icons.clear();
  // m_numbers survives the move, so each control reloads its current picture at the new size.
  showPictures();
  // Tooltips are made only on the first apply; a later apply keeps the same ones.
  if (!m_tooltips) addTooltips();
}

void LayoutLook::makeFonts() {
  const auto dialogFont = reinterpret_cast<HFONT>(::SendMessageW(m_dialog, WM_GETFONT, 0, 0));
  const UINT dpi = ::GetDpiForWindow(m_dialog);
  m_fixed = fontLike(dialogFont, L"Courier New", 0, FW_NORMAL);
  // A positive lfHeight asks for that cell height in pixels, so the preview letters follow the
  // DPI: 39 pixels at 144 DPI.
  m_fixedBold = fontLike(dialogFont, L"Courier New", scaled(kPreviewCellPixels, dpi), FW_BLACK);
  m_bold = fontLike(dialogFont, nullptr, 0, FW_BOLD);
  // The brush does not depend on DPI, so it is made only once.
  if (!m_previewBrush) m_previewBrush.reset(::CreateSolidBrush(kPreviewBackground));
}

HFONT LayoutLook::font(unsigned hints) const {
  const bool fixed = (hints & kHintFixedPitch) != 0;
  const bool bold = (hints & kHintBold) != 0;
  // Both hints together give the heavy, large preview font rather than a plain fixed one.
  if (fixed && bold) return m_fixedBold.get();
  if (fixed) return m_fixed.get();
  if (bold) return m_bold.get();
  return nullptr;
}

int LayoutLook::pictureSide(int control) const {
  const LayoutControl* found = m_layout.find(control);
  if (found == nullptr) return 0;
  // The control's dialog units are mapped to pixels at the dialog's font and DPI. A picture takes
  // the smaller side, so it stays square: 40×32 pixels gives 32, or 22 for an icon button at 96
  // DPI.
  RECT rect{0, 0, found->cx, found->cy};
  ::MapDialogRect(m_dialog, &rect);
  const int side = std::min(rect.right, rect.bottom);
  if (found->kind != ControlKind::IconButton) return side;
  return side - scaled(kButtonPictureMargin, ::GetDpiForWindow(m_dialog));
}

void LayoutLook::showPictures() {
  for (const LayoutControl& control : m_layout) {
    const int shown = picture(control.id);
    // A remembered picture wins over the layout's own number. A picture control with neither stays
    // empty.
    if (isPicture(control.kind) && (shown != 0 || control.caption != 0))
      showPicture(control.id, shown != 0 ? shown : control.caption);
  }
}

int LayoutLook::picture(int control) const {
  const auto found = m_numbers.find(control);
  return found == m_numbers.end() ? 0 : found->second;
}

void LayoutLook::showPicture(int control, int picture) {
  const LayoutControl* found = m_layout.find(control);
  // Controls outside the layout are ignored, and nothing is remembered for them.
  if (found == nullptr) return;
  const auto handle = reinterpret_cast<LPARAM>(icon(picture, pictureSide(control)));
  if (found->kind == ControlKind::IconButton)
    ::SendDlgItemMessageW(m_dialog, control, BM_SETIMAGE, IMAGE_ICON, handle);
  else
    ::SendDlgItemMessageW(m_dialog, control, STM_SETICON, static_cast<WPARAM>(handle), 0);
  // Remembered so that the next apply shows the same picture at the new size.
  m_numbers[control] = picture;
}

HICON LayoutLook::icon(int picture, int side) {
  const std::pair<int, int> key{picture, side};
  auto found = m_icons.find(key);
  // Keyed by number and pixel side, so after a DPI change the same picture loads once more at its
  // new side.
  if (found == m_icons.end()) found = m_icons.emplace(key, m_module.icon(picture, side)).first;
  return found->second.get();
}

void LayoutLook::addTooltips() {
  m_tooltips.reset(::CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0,
                                     0, m_dialog, nullptr, ::GetModuleHandleW(nullptr), nullptr));
  if (!m_tooltips) return;
  for (const LayoutControl& control : m_layout) {
    if (control.text == 0) continue;
    std::wstring text = m_module.text(control.text);
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    // With TTF_IDISHWND, uId is the control's window. TTF_SUBCLASS lets the tooltip see that
    // control's mouse messages itself.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = m_dialog;
    tool.uId = reinterpret_cast<UINT_PTR>(::GetDlgItem(m_dialog, control.id));
    tool.lpszText = text.data();  // copied by the tooltip control
    ::SendMessageW(m_tooltips.get(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

HBRUSH LayoutLook::staticColours(HWND control, HDC dc) const {
  const LayoutControl* found = m_layout.find(::GetDlgCtrlID(control));
  // Controls outside the layout get the system's colours.
  if (found == nullptr) return nullptr;
  // The preview hint is tested first, so a control carrying both hints draws as a preview.
  if (found->hints & kHintPreview) {
    ::SetTextColor(dc, RGB(0, 0, 0));
    ::SetBkColor(dc, kPreviewBackground);
    return m_previewBrush.get();
  }
  if (found->hints & kHintRedText) {
    ::SetTextColor(dc, m_layout.name == WindowName::Main ? kWarningRed : kFailureRed);
    ::SetBkMode(dc, TRANSPARENT);
    return ::GetSysColorBrush(COLOR_BTNFACE);
  }
  return nullptr;
}

}  // namespace k36::winui
