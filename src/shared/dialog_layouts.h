// The dialogs' controls in dialog units: the time, date, numbering and
// allowed-characters dialogs, the port and transfer dialogs and the
// information box.
#pragma once

#include <iterator>

#include "shared/control_ids.h"
#include "shared/layout.h"
#include "shared/resource_ids.h"

namespace k36 {
namespace dialog_layouts {

using K = ControlKind;

// Presets from the top, one row each, then the own format with its box, the
// verdict line and the example; OK, Cancel and Help at the bottom right.
inline constexpr LayoutControl kTime[] = {
    {kCtlPreset1, K::RadioButton, 12, 10, 186, 10, kCtlPreset1, 0, kHintNone},
    {kCtlPreset2, K::RadioButton, 12, 24, 186, 10, kCtlPreset2, 0, kHintNone},
    {kOwnFormatControl, K::RadioButton, 12, 38, 186, 10, kOwnFormatControl, 0, kHintNone},
    {kCtlOwnFormatBox, K::Edit, 24, 52, 116, 14, 0, 0, kHintNone},
    {kCtlFormatStatus, K::Label, 24, 69, 174, 10, 0, 0, kHintNone},
    {kCtlFormatExample, K::Label, 12, 83, 186, 10, kCtlFormatExample, 0, kHintNone},
    {kCtlOk, K::Button, 40, 118, 50, 14, kCtlOk, 0, kHintDefault},
    {kCtlCancel, K::Button, 94, 118, 50, 14, kCtlCancel, 0, kHintNone},
    {kCtlTimeHelp, K::Button, 148, 118, 50, 14, kCtlTimeHelp, 0, kHintNone},
};

inline constexpr LayoutControl kDate[] = {
    {kCtlPreset1, K::RadioButton, 12, 10, 216, 10, kCtlPreset1, 0, kHintNone},
    {kCtlPreset2, K::RadioButton, 12, 24, 216, 10, kCtlPreset2, 0, kHintNone},
    {kCtlPreset3, K::RadioButton, 12, 38, 216, 10, kCtlPreset3, 0, kHintNone},
    {kCtlPreset4, K::RadioButton, 12, 52, 216, 10, kCtlPreset4, 0, kHintNone},
    {kCtlPreset5, K::RadioButton, 12, 66, 216, 10, kCtlPreset5, 0, kHintNone},
    {kCtlPreset6, K::RadioButton, 12, 80, 216, 10, kCtlPreset6, 0, kHintNone},
    {kCtlPreset7, K::RadioButton, 12, 94, 216, 10, kCtlPreset7, 0, kHintNone},
    {kCtlPreset8, K::RadioButton, 12, 108, 216, 10, kCtlPreset8, 0, kHintNone},
    {kOwnFormatControl, K::RadioButton, 12, 122, 216, 10, kOwnFormatControl, 0, kHintNone},
    {kCtlOwnFormatBox, K::Edit, 24, 136, 136, 14, 0, 0, kHintNone},
    {kCtlFormatStatus, K::Label, 24, 153, 204, 10, 0, 0, kHintNone},
    {kCtlFormatExample, K::Label, 12, 167, 216, 10, kCtlFormatExample, 0, kHintNone},
    {kCtlOk, K::Button, 70, 206, 50, 14, kCtlOk, 0, kHintDefault},
    {kCtlCancel, K::Button, 124, 206, 50, 14, kCtlCancel, 0, kHintNone},
    {kCtlDateHelp, K::Button, 178, 206, 50, 14, kCtlDateHelp, 0, kHintNone},
};

// The caption has room for its longest translation, "Nombre de chiffres".
inline constexpr LayoutControl kNumbering[] = {
    {kCtlNumberingLengthCaption, K::Label, 14, 22, 72, 10, kCtlNumberingLengthCaption, 0,
     kHintNone},
    {kCtlNumberingLengths, K::Combo, 88, 20, 40, 14, 0, 0, kHintNone},
    {kCtlOk, K::Button, 14, 72, 50, 14, kCtlOk, 0, kHintDefault},
    {kCtlCancel, K::Button, 75, 72, 50, 14, kCtlCancel, 0, kHintNone},
};

// The character set's four lines lie inside the group box.
inline constexpr LayoutControl kText[] = {
    {kCtlAllowedCharsGroup, K::GroupBox, 10, 10, 175, 116, kCtlAllowedCharsGroup, 0, kHintNone},
    {kCtlAllowedCharsLetters, K::Label, 22, 32, 151, 12, kCtlAllowedCharsLetters, 0, kHintNone},
    {kCtlAllowedCharsDigits, K::Label, 22, 54, 151, 12, kCtlAllowedCharsDigits, 0, kHintNone},
    {kCtlAllowedCharsSigns, K::Label, 22, 76, 151, 12, kCtlAllowedCharsSigns, 0, kHintNone},
    {kCtlAllowedCharsAccented, K::Label, 22, 98, 151, 12, kCtlAllowedCharsAccented, 0, kHintNone},
    {kCtlOk, K::Button, 72, 140, 50, 14, kCtlOk, 0, kHintDefault},
};

// The line settings are one caption each ("Baudrate:   9600") down the group box.
// A front end that shows a setting's name and value apart puts the values in a
// column this far right of the longest name, each at least this wide.
inline constexpr int kPortValueGap = 4;
inline constexpr int kPortValueMinWidth = 8;
inline constexpr LayoutControl kPort[] = {
    {kCtlPortCaption, K::Label, 10, 8, 124, 9, kCtlPortCaption, 0, kHintNone},
    {kCtlPortChoice, K::Combo, 10, 19, 124, 13, 0, 0, kHintNone},
    {kCtlPortSettingsGroup, K::GroupBox, 10, 40, 124, 78, kCtlPortSettingsGroup, 0, kHintNone},
    {kCtlPortBaudRate, K::Label, 18, 54, 112, 9, kCtlPortBaudRate, 0, kHintNone},
    {kCtlPortDataBits, K::Label, 18, 66, 112, 9, kCtlPortDataBits, 0, kHintNone},
    {kCtlPortParity, K::Label, 18, 78, 112, 9, kCtlPortParity, 0, kHintNone},
    {kCtlPortStopBits, K::Label, 18, 90, 112, 9, kCtlPortStopBits, 0, kHintNone},
    {kCtlPortFlowControl, K::Label, 18, 102, 112, 9, kCtlPortFlowControl, 0, kHintNone},
    {kCtlOk, K::Button, 144, 8, 60, 14, kCtlOk, 0, kHintDefault},
    {kCtlCancel, K::Button, 144, 26, 60, 14, kCtlCancel, 0, kHintNone},
    {kCtlPortDefault, K::Button, 144, 52, 60, 14, kCtlPortDefault, 0, kHintNone},
};

// The height without the access hint; the hint, shown only when the port
// refused access, adds its own height and moves the buttons down by as much.
inline constexpr int kTransferHintHeight = 36;
inline constexpr LayoutControl kTransfer[] = {
    {kCtlDeviceIcon, K::Icon, 10, 10, 22, 20, kIconTransfer, 0, kHintNone},
    {kCtlTransferStatus, K::Label, 40, 10, 170, 9, 0, 0, kHintNone},
    {kCtlTransferProgress, K::ProgressBar, 40, 22, 170, 10, 0, 0, kHintNone},
    {kCtlTransferFailure, K::Label, 40, 36, 170, 18, 0, 0, kHintRedText | kHintWordWrap},
    {kCtlTransferAccessHint, K::Label, 40, 56, 170, kTransferHintHeight, 0, 0,
     kHintWordWrap | kHintHidden},
    {kCtlCancel, K::Button, 106, 62, 50, 14, kCtlCancel, 0, kHintNone},
    {kCtlTransferHelp, K::Button, 160, 62, 50, 14, kCtlTransferHelp, 0, kHintNone},
};

// The failure line lies over the three rows of device values, which it replaces.
inline constexpr LayoutControl kAbout[] = {
    {kCtlAboutProgramIcon, K::Icon, 10, 8, 22, 20, kIconApplication, 0, kHintNone},
    {kCtlAboutVersion, K::Label, 40, 14, 170, 9, kCtlAboutVersion, 0, kHintNone},
    {kCtlDeviceIcon, K::Icon, 10, 36, 22, 20, kIconTransfer, 0, kHintNone},
    {kCtlAboutFirmwareLabel, K::Label, 40, 36, 70, 9, kCtlAboutFirmwareLabel, 0, kHintNone},
    {kCtlAboutFirmware, K::Label, 115, 36, 95, 9, kCtlAboutFirmware, 0, kHintNone},
    {kCtlAboutSpecialProgramLabel, K::Label, 40, 48, 70, 9, kCtlAboutSpecialProgramLabel, 0,
     kHintNone},
    {kCtlAboutSpecialProgram, K::Label, 115, 48, 95, 9, kCtlAboutSpecialProgram, 0, kHintNone},
    {kCtlAboutBootwareLabel, K::Label, 40, 60, 70, 9, kCtlAboutBootwareLabel, 0, kHintNone},
    {kCtlAboutBootware, K::Label, 115, 60, 95, 9, kCtlAboutBootware, 0, kHintNone},
    {kCtlAboutConnection, K::Label, 40, 76, 70, 9, kCtlAboutConnection, 0, kHintNone},
    {kCtlAboutPort, K::Label, 115, 76, 95, 9, kCtlAboutPort, 0, kHintNone},
    {kCtlAboutFailure, K::Label, 40, 36, 170, 30, 0, 0, kHintRedText | kHintWordWrap},
    {kCtlOk, K::Button, 160, 96, 50, 14, kCtlOk, 0, kHintDefault},
};

template <std::size_t N>
constexpr WindowLayout layout(WindowName name, int dialog, int pointSize, int cx, int cy,
                              const LayoutControl (&controls)[N]) {
  return {name, dialog, pointSize, cx, cy, controls, N};
}

}  // namespace dialog_layouts

inline constexpr WindowLayout kTimeDialogLayout =
    dialog_layouts::layout(WindowName::Time, kDlgTime, 8, 210, 140, dialog_layouts::kTime);
inline constexpr WindowLayout kDateDialogLayout =
    dialog_layouts::layout(WindowName::Date, kDlgDate, 8, 240, 228, dialog_layouts::kDate);
inline constexpr WindowLayout kNumberingDialogLayout = dialog_layouts::layout(
    WindowName::Numbering, kDlgNumbering, 8, 139, 100, dialog_layouts::kNumbering);
inline constexpr WindowLayout kTextDialogLayout =
    dialog_layouts::layout(WindowName::Text, kDlgAllowedChars, 9, 195, 166, dialog_layouts::kText);
inline constexpr WindowLayout kPortDialogLayout =
    dialog_layouts::layout(WindowName::Port, kDlgPort, 8, 214, 126, dialog_layouts::kPort);
inline constexpr WindowLayout kTransferDialogLayout = dialog_layouts::layout(
    WindowName::Transfer, kDlgTransfer, 8, 220, 84, dialog_layouts::kTransfer);
inline constexpr WindowLayout kAboutBoxLayout =
    dialog_layouts::layout(WindowName::About, kDlgAbout, 8, 220, 118, dialog_layouts::kAbout);

}  // namespace k36
