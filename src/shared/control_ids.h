// Numbers of the window's controls and menu commands, as the language
// modules' caption tables and the help pages know them.
#pragma once

namespace k36 {

// The dialogs (and the menu) by the numbers the caption tables file them under.
inline constexpr int kDlgAbout = 100;
inline constexpr int kDlgMain = 102;
inline constexpr int kDlgTime = 189;
inline constexpr int kDlgDate = 195;
inline constexpr int kDlgTransfer = 201;
inline constexpr int kMenuMain = 202;
inline constexpr int kDlgAllowedChars = 203;
inline constexpr int kDlgPort = 230;
inline constexpr int kDlgNumbering = 233;

// The buttons every dialog numbers alike.
inline constexpr int kCtlOk = 1;
inline constexpr int kCtlCancel = 2;

// The main window. Its exit button is the dialog's cancel button.
inline constexpr int kCtlExit = kCtlCancel;
inline constexpr int kCtlTrash = 1052;
inline constexpr int kCtlTextBox = 1056;
inline constexpr int kCtlTextGroup = 1092;
inline constexpr int kCtlTextSource = 1102;
inline constexpr int kCtlTimeSource = 1104;
inline constexpr int kCtlTransfer = 1119;
inline constexpr int kCtlExternalTransfer = 1120;
inline constexpr int kCtlPrevious = 1121;
inline constexpr int kCtlNext = 1122;
inline constexpr int kCtlWarning = 1180;
inline constexpr int kCtlPreviewGroup = 1181;
inline constexpr int kCtlGridGroup = 1182;
inline constexpr int kCtlDate1Source = 1183;
inline constexpr int kCtlNumberingSource = 1184;
inline constexpr int kCtlDate2Source = 1185;
inline constexpr int kCtlTimeGroup = 1193;
inline constexpr int kCtlDateGroup = 1194;
inline constexpr int kCtlNumberingGroup = 1195;
inline constexpr int kCtlBlankGridLabel = 1196;  // empty, without behaviour
inline constexpr int kCtlFirstSlotA = 1202;
inline constexpr int kCtlFirstSlotB = 1222;
inline constexpr int kCtlRemainingA = 1243;
inline constexpr int kCtlRemainingB = 1244;
inline constexpr int kCtlPreviewA = 1245;
inline constexpr int kCtlPreviewB = 1246;
inline constexpr int kCtlRemainingCaptionA = 1250;
inline constexpr int kCtlRemainingCaptionB = 1251;
inline constexpr int kCtlBlankTrashLabel = 9002;  // empty, without behaviour
inline constexpr int kCtlExternalTransferCaption = 9901;

// The menu: drop-down titles from the left, then the entries' commands.
inline constexpr int kMenuImprints = 1;
inline constexpr int kMenuSettings = 2;
inline constexpr int kMenuHelp = 3;
inline constexpr int kCmdTransfer = 32774;
inline constexpr int kCmdSaveAs = 32775;
inline constexpr int kCmdOpen = 32776;
inline constexpr int kCmdExit = 32777;
inline constexpr int kCmdHelp = 32789;
inline constexpr int kCmdInfo = 32790;
inline constexpr int kCmdPortSettings = 32791;
inline constexpr int kCmdUndo = 32792;
inline constexpr int kCmdRedo = 32793;

// The composer's context menu: a palette source's properties, a slot's clearing.
inline constexpr int kCmdAllowedCharacters = 41001;
inline constexpr int kCmdTimeProperties = 41002;
inline constexpr int kCmdDate1Properties = 41004;
inline constexpr int kCmdDate2Properties = 41005;
inline constexpr int kCmdNumberingProperties = 41006;
inline constexpr int kCmdClearPosition = 41012;

// The time and date dialogs. A preset's radio button number is what the
// settings store for a format; the date dialog offers all eight, the time
// dialog the first two.
inline constexpr int kCtlPreset1 = 1123;
inline constexpr int kCtlPreset2 = 1124;
inline constexpr int kCtlPreset3 = 1138;
inline constexpr int kCtlPreset4 = 1139;
inline constexpr int kCtlPreset5 = 1140;
inline constexpr int kCtlPreset6 = 1141;
inline constexpr int kCtlPreset7 = 1142;
inline constexpr int kCtlPreset8 = 1143;
// The radio button for a format that matches no preset.
inline constexpr int kOwnFormatControl = 1125;
inline constexpr int kCtlOwnFormatBox = 1126;
inline constexpr int kCtlFormatStatus = 1174;
inline constexpr int kCtlTimeHelp = 1259;
inline constexpr int kCtlDateHelp = 1260;
inline constexpr int kCtlFormatExample = 9901;

// The numbering dialog.
inline constexpr int kCtlNumberingLengths = 1257;
inline constexpr int kCtlNumberingLengthCaption = 9901;

// The allowed-characters dialog.
inline constexpr int kCtlAllowedCharsGroup = 1173;
inline constexpr int kCtlAllowedCharsLetters = 9901;
inline constexpr int kCtlAllowedCharsDigits = 9902;
inline constexpr int kCtlAllowedCharsSigns = 9903;
inline constexpr int kCtlAllowedCharsAccented = 9904;

// The transfer dialog.
inline constexpr int kCtlTransferHelp = 3;
inline constexpr int kCtlTransferFailure = 1171;
inline constexpr int kCtlTransferProgress = 1172;
inline constexpr int kCtlTransferStatus = 1173;
// The note on how to get access to a port, below the failure line; a static
// text with no caption.
inline constexpr int kCtlTransferAccessHint = 9901;

// The transfer dialog and the information dialog: the icon that shows the
// transfer icon at first and the error icon after a failure.
inline constexpr int kCtlDeviceIcon = 1268;

// The port dialog.
inline constexpr int kCtlPortChoice = 1253;
inline constexpr int kCtlPortDefault = 1254;
inline constexpr int kCtlPortCaption = 9901;
inline constexpr int kCtlPortSettingsGroup = 9902;
inline constexpr int kCtlPortBaudRate = 9903;
inline constexpr int kCtlPortDataBits = 9904;
inline constexpr int kCtlPortParity = 9905;
inline constexpr int kCtlPortStopBits = 9906;
inline constexpr int kCtlPortFlowControl = 9907;

// The information dialog.
inline constexpr int kCtlAboutFirmware = 1258;
inline constexpr int kCtlAboutSpecialProgram = 1259;
inline constexpr int kCtlAboutBootware = 1260;
inline constexpr int kCtlAboutConnection = 1261;
inline constexpr int kCtlAboutPort = 1262;
inline constexpr int kCtlAboutFailure = 1263;
inline constexpr int kCtlAboutFirmwareLabel = 1264;
inline constexpr int kCtlAboutSpecialProgramLabel = 1265;
inline constexpr int kCtlAboutBootwareLabel = 1266;
inline constexpr int kCtlAboutVersion = 9901;
// The program's icon, a picture with no caption.
inline constexpr int kCtlAboutProgramIcon = 9902;

}  // namespace k36
