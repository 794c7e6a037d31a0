// The captions a language module supplies for the program's dialogs and its
// menu, by dialog (or menu) number and control number. The window asks for
// each of them by these names.
#pragma once

#include "shared/control_ids.h"

namespace k36 {

// Keys one caption by dialog (or menu) number and control number together. Control numbers repeat
// across dialogs: 9901 is the time and date example, the numbering caption, the port caption and
// the version line. Only the dialog number tells such captions apart.
struct CaptionId {
  // One of the kDlg numbers, or kMenuMain for the menu.
  int dialog;
  // Numbered within its dialog. For the menu, a drop-down position or a command number.
  int control;
};

// No control in any dialog is numbered 0, where OK is 1 and Cancel 2, so a title never collides
// with a control's caption.
inline constexpr int kTitleCaption = 0;

// Conventions of the caption tables:
// - control 0 is the dialog's title; the property dialogs (time, date,
//   numbering, allowed characters) take their titles from the string table;
// - the menu's drop-down titles are controls 1, 2, 3 from the left, its
//   entries are keyed by their command numbers;
// - static texts that have no control number of their own are numbered from
//   9901 up within their dialog.
// A caption's "&" marks the mnemonic of a button, menu entry or radio button;
// labels show it as it stands.

inline constexpr CaptionId kCapMainTitle{kDlgMain, kTitleCaption};
// The titles of the main window's group boxes.
inline constexpr CaptionId kCapMainTextGroup{kDlgMain, kCtlTextGroup};
inline constexpr CaptionId kCapMainTimeGroup{kDlgMain, kCtlTimeGroup};
inline constexpr CaptionId kCapMainDateGroup{kDlgMain, kCtlDateGroup};
inline constexpr CaptionId kCapMainNumberingGroup{kDlgMain, kCtlNumberingGroup};
inline constexpr CaptionId kCapMainPreviewGroup{kDlgMain, kCtlPreviewGroup};
// Keyed by the caption controls 1250 and 1251, not by the remaining counters 1243 and 1244 they
// label.
inline constexpr CaptionId kCapMainRemainingLineA{kDlgMain, kCtlRemainingCaptionA};
inline constexpr CaptionId kCapMainRemainingLineB{kDlgMain, kCtlRemainingCaptionB};
// A static text with no control number of its own, so it takes 9901 within the main dialog.
inline constexpr CaptionId kCapMainExternalTransfer{kDlgMain, kCtlExternalTransferCaption};

// Drop-down titles 1 to 3 share their numbers with OK and Cancel. Filing them under kMenuMain
// keeps them apart.
inline constexpr CaptionId kCapMenuImprints{kMenuMain, kMenuImprints};
inline constexpr CaptionId kCapMenuSettings{kMenuMain, kMenuSettings};
inline constexpr CaptionId kCapMenuHelp{kMenuMain, kMenuHelp};
// Entries are keyed by the command numbers the menu sends, from 32774 up.
inline constexpr CaptionId kCapMenuOpen{kMenuMain, kCmdOpen};
inline constexpr CaptionId kCapMenuSaveAs{kMenuMain, kCmdSaveAs};
inline constexpr CaptionId kCapMenuTransfer{kMenuMain, kCmdTransfer};
inline constexpr CaptionId kCapMenuExit{kMenuMain, kCmdExit};
inline constexpr CaptionId kCapMenuPortSettings{kMenuMain, kCmdPortSettings};
inline constexpr CaptionId kCapMenuHelpContents{kMenuMain, kCmdHelp};
inline constexpr CaptionId kCapMenuInfo{kMenuMain, kCmdInfo};
inline constexpr CaptionId kCapMenuUndo{kMenuMain, kCmdUndo};
inline constexpr CaptionId kCapMenuRedo{kMenuMain, kCmdRedo};

// The transfer dialog's Help button is control 3 there.
inline constexpr CaptionId kCapTransferTitle{kDlgTransfer, kTitleCaption};
inline constexpr CaptionId kCapTransferCancel{kDlgTransfer, kCtlCancel};
inline constexpr CaptionId kCapTransferHelp{kDlgTransfer, kCtlTransferHelp};

inline constexpr CaptionId kCapPortTitle{kDlgPort, kTitleCaption};
inline constexpr CaptionId kCapPortOk{kDlgPort, kCtlOk};
inline constexpr CaptionId kCapPortCancel{kDlgPort, kCtlCancel};
// The default button is a real control, 1254. The label and line settings below are static texts
// numbered 9901 to 9907.
inline constexpr CaptionId kCapPortDefault{kDlgPort, kCtlPortDefault};
inline constexpr CaptionId kCapPortLabel{kDlgPort, kCtlPortCaption};
inline constexpr CaptionId kCapPortSettingsGroup{kDlgPort, kCtlPortSettingsGroup};
inline constexpr CaptionId kCapPortBaudRate{kDlgPort, kCtlPortBaudRate};
inline constexpr CaptionId kCapPortDataBits{kDlgPort, kCtlPortDataBits};
inline constexpr CaptionId kCapPortParity{kDlgPort, kCtlPortParity};
inline constexpr CaptionId kCapPortStopBits{kDlgPort, kCtlPortStopBits};
inline constexpr CaptionId kCapPortFlowControl{kDlgPort, kCtlPortFlowControl};

inline constexpr CaptionId kCapAboutTitle{kDlgAbout, kTitleCaption};
inline constexpr CaptionId kCapAboutOk{kDlgAbout, kCtlOk};
// The device values' captions; their labels follow as separate entries.
inline constexpr CaptionId kCapAboutFirmware{kDlgAbout, kCtlAboutFirmware};
inline constexpr CaptionId kCapAboutSpecialProgram{kDlgAbout, kCtlAboutSpecialProgram};
inline constexpr CaptionId kCapAboutBootware{kDlgAbout, kCtlAboutBootware};
inline constexpr CaptionId kCapAboutConnection{kDlgAbout, kCtlAboutConnection};
inline constexpr CaptionId kCapAboutPort{kDlgAbout, kCtlAboutPort};
inline constexpr CaptionId kCapAboutFirmwareLabel{kDlgAbout, kCtlAboutFirmwareLabel};
inline constexpr CaptionId kCapAboutSpecialProgramLabel{kDlgAbout, kCtlAboutSpecialProgramLabel};
inline constexpr CaptionId kCapAboutBootwareLabel{kDlgAbout, kCtlAboutBootwareLabel};
// The version line is a static text, 9901 in the information dialog.
inline constexpr CaptionId kCapAboutVersion{kDlgAbout, kCtlAboutVersion};

// No title entry here: the time, date, numbering and allowed-characters dialogs take their titles
// from the string table. The time dialog offers only the first two presets.
inline constexpr CaptionId kCapTimeOk{kDlgTime, kCtlOk};
inline constexpr CaptionId kCapTimeCancel{kDlgTime, kCtlCancel};
inline constexpr CaptionId kCapTimePreset1{kDlgTime, kCtlPreset1};
inline constexpr CaptionId kCapTimePreset2{kDlgTime, kCtlPreset2};
// The own-format radio button is 1125 in both the time and the date dialog; the dialog number
// separates the two captions.
inline constexpr CaptionId kCapTimeOwnFormat{kDlgTime, kOwnFormatControl};
// The Help buttons, 1259 here and 1260 for the date, reuse the numbers of two information dialog
// values without clashing.
inline constexpr CaptionId kCapTimeHelp{kDlgTime, kCtlTimeHelp};
inline constexpr CaptionId kCapTimeExample{kDlgTime, kCtlFormatExample};

inline constexpr CaptionId kCapDateOk{kDlgDate, kCtlOk};
inline constexpr CaptionId kCapDateCancel{kDlgDate, kCtlCancel};
// The date dialog captions all eight presets.
inline constexpr CaptionId kCapDatePreset1{kDlgDate, kCtlPreset1};
inline constexpr CaptionId kCapDatePreset2{kDlgDate, kCtlPreset2};
inline constexpr CaptionId kCapDatePreset3{kDlgDate, kCtlPreset3};
inline constexpr CaptionId kCapDatePreset4{kDlgDate, kCtlPreset4};
inline constexpr CaptionId kCapDatePreset5{kDlgDate, kCtlPreset5};
inline constexpr CaptionId kCapDatePreset6{kDlgDate, kCtlPreset6};
inline constexpr CaptionId kCapDatePreset7{kDlgDate, kCtlPreset7};
inline constexpr CaptionId kCapDatePreset8{kDlgDate, kCtlPreset8};
inline constexpr CaptionId kCapDateOwnFormat{kDlgDate, kOwnFormatControl};
inline constexpr CaptionId kCapDateHelp{kDlgDate, kCtlDateHelp};
inline constexpr CaptionId kCapDateExample{kDlgDate, kCtlFormatExample};

inline constexpr CaptionId kCapNumberingOk{kDlgNumbering, kCtlOk};
inline constexpr CaptionId kCapNumberingCancel{kDlgNumbering, kCtlCancel};
// Only the caption is keyed; the lengths combo beside it has none.
inline constexpr CaptionId kCapNumberingLength{kDlgNumbering, kCtlNumberingLengthCaption};

// This dialog captions OK but no Cancel. Its group shares 1173 with the transfer status line.
inline constexpr CaptionId kCapAllowedCharsOk{kDlgAllowedChars, kCtlOk};
inline constexpr CaptionId kCapAllowedCharsGroup{kDlgAllowedChars, kCtlAllowedCharsGroup};
// The character set's four lines are static texts 9901 to 9904 within this dialog.
inline constexpr CaptionId kCapAllowedCharsLetters{kDlgAllowedChars, kCtlAllowedCharsLetters};
inline constexpr CaptionId kCapAllowedCharsDigits{kDlgAllowedChars, kCtlAllowedCharsDigits};
inline constexpr CaptionId kCapAllowedCharsSigns{kDlgAllowedChars, kCtlAllowedCharsSigns};
inline constexpr CaptionId kCapAllowedCharsAccented{kDlgAllowedChars, kCtlAllowedCharsAccented};

}  // namespace k36
