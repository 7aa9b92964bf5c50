-- What wixl (msitools 0.101) cannot author, added by packaging/windows/make-msi
-- to the database it made: the user's PATH, and a user interface of two
-- dialogs. Statements end with ';' at the end of a line; lines starting with
-- "--" are comments; texts hold no single quote (msibuild's SQL cannot write
-- one). Columns are those of the Windows Installer tables, in
-- their order.

-- The install folder on the user's own PATH (HKEY_CURRENT_USER\Environment,
-- not "*": not the system's), after what is there ("[~];"); "=-": set when
-- the programs are installed, and only that part taken out again when they
-- are removed. WriteEnvironmentStrings and RemoveEnvironmentStrings are in
-- the execute sequence (fenwold.wxs).
CREATE TABLE `Environment` (`Environment` CHAR(72) NOT NULL, `Name` CHAR(255) NOT NULL LOCALIZABLE,
  `Value` CHAR(255) LOCALIZABLE, `Component_` CHAR(72) NOT NULL PRIMARY KEY `Environment`);
INSERT INTO `Environment` (`Environment`, `Name`, `Value`, `Component_`)
  VALUES ('UserPath', '=-PATH', '[~];[INSTALLDIR]', 'Programs');

-- The user interface, shown when the installer is opened (full UI); a
-- silent install (msiexec /qn) shows none of it, a reduced one (/qr) only
-- the progress. Both dialogs are shown when the product is being installed
-- (a first install, or a newer version over an older one), not when it is
-- removed or repaired. ProgressDlg is modeless: it stays up while the
-- installation runs, its bar and action text fed by the installer's
-- progress messages. ExitDlg, shown when the installation has succeeded,
-- says where the programs are and waits for Finish. Failures are the
-- installer's own message boxes.
CREATE TABLE `TextStyle` (`TextStyle` CHAR(72) NOT NULL, `FaceName` CHAR(32) NOT NULL,
  `Size` SHORT NOT NULL, `Color` LONG, `StyleBits` SHORT PRIMARY KEY `TextStyle`);
INSERT INTO `TextStyle` (`TextStyle`, `FaceName`, `Size`, `StyleBits`)
  VALUES ('FenwoldText', 'Tahoma', 8, 0);
INSERT INTO `Property` (`Property`, `Value`) VALUES ('DefaultUIFont', 'FenwoldText');

CREATE TABLE `Dialog` (`Dialog` CHAR(72) NOT NULL, `HCentering` SHORT NOT NULL,
  `VCentering` SHORT NOT NULL, `Width` SHORT NOT NULL, `Height` SHORT NOT NULL, `Attributes` LONG,
  `Title` CHAR(128) LOCALIZABLE, `Control_First` CHAR(50) NOT NULL, `Control_Default` CHAR(50),
  `Control_Cancel` CHAR(50) PRIMARY KEY `Dialog`);
-- Attributes: 1 visible, 2 modal.
INSERT INTO `Dialog` (`Dialog`, `HCentering`, `VCentering`, `Width`, `Height`, `Attributes`,
  `Title`, `Control_First`) VALUES ('ProgressDlg', 50, 50, 300, 90, 1,
  'Installing [ProductName] [ProductVersion]', 'ProgressBar');
INSERT INTO `Dialog` (`Dialog`, `HCentering`, `VCentering`, `Width`, `Height`, `Attributes`,
  `Title`, `Control_First`, `Control_Default`, `Control_Cancel`) VALUES ('ExitDlg', 50, 50, 300,
  132, 3, '[ProductName] [ProductVersion] is installed', 'Finish', 'Finish', 'Finish');

CREATE TABLE `Control` (`Dialog_` CHAR(72) NOT NULL, `Control` CHAR(50) NOT NULL,
  `Type` CHAR(20) NOT NULL, `X` SHORT NOT NULL, `Y` SHORT NOT NULL, `Width` SHORT NOT NULL,
  `Height` SHORT NOT NULL, `Attributes` LONG, `Property` CHAR(72), `Text` LONGCHAR LOCALIZABLE,
  `Control_Next` CHAR(50), `Help` CHAR(50) LOCALIZABLE PRIMARY KEY `Dialog_`, `Control`);
-- Attributes: 1 visible, 2 enabled; 65536 on a progress bar: a continuous bar.
INSERT INTO `Control` (`Dialog_`, `Control`, `Type`, `X`, `Y`, `Width`, `Height`, `Attributes`,
  `Text`) VALUES ('ProgressDlg', 'Text', 'Text', 15, 12, 270, 20, 3,
  'Please wait while [ProductName] [ProductVersion] is installed for you, into [INSTALLDIR].');
INSERT INTO `Control` (`Dialog_`, `Control`, `Type`, `X`, `Y`, `Width`, `Height`, `Attributes`,
  `Text`) VALUES ('ProgressDlg', 'ProgressBar', 'ProgressBar', 15, 40, 270, 12, 65537,
  'Progress');
INSERT INTO `Control` (`Dialog_`, `Control`, `Type`, `X`, `Y`, `Width`, `Height`, `Attributes`)
  VALUES ('ProgressDlg', 'ActionText', 'Text', 15, 60, 270, 12, 3);
INSERT INTO `Control` (`Dialog_`, `Control`, `Type`, `X`, `Y`, `Width`, `Height`, `Attributes`,
  `Text`) VALUES ('ExitDlg', 'Text', 'Text', 15, 12, 270, 84, 3,
  '[ProductName] [ProductVersion] is installed, for you alone, in [INSTALLDIR]. Start it from the Start menu (Fenwold). The folder is on your PATH: fenwold-convert and fenwold-check run in any command prompt opened from now on. readme.txt in the folder tells more; its folder examples holds case documents for the built-in simulator of Fenwold, not HYSYS cases.');
INSERT INTO `Control` (`Dialog_`, `Control`, `Type`, `X`, `Y`, `Width`, `Height`, `Attributes`,
  `Text`) VALUES ('ExitDlg', 'Finish', 'PushButton', 229, 105, 56, 17, 3, '&Finish');

CREATE TABLE `EventMapping` (`Dialog_` CHAR(72) NOT NULL, `Control_` CHAR(50) NOT NULL,
  `Event` CHAR(50) NOT NULL, `Attribute` CHAR(50) NOT NULL
  PRIMARY KEY `Dialog_`, `Control_`, `Event`);
INSERT INTO `EventMapping` (`Dialog_`, `Control_`, `Event`, `Attribute`)
  VALUES ('ProgressDlg', 'ProgressBar', 'SetProgress', 'Progress');
INSERT INTO `EventMapping` (`Dialog_`, `Control_`, `Event`, `Attribute`)
  VALUES ('ProgressDlg', 'ActionText', 'ActionText', 'Text');

CREATE TABLE `ControlEvent` (`Dialog_` CHAR(72) NOT NULL, `Control_` CHAR(50) NOT NULL,
  `Event` CHAR(50) NOT NULL, `Argument` CHAR(255) NOT NULL, `Condition` CHAR(255),
  `Ordering` SHORT PRIMARY KEY `Dialog_`, `Control_`, `Event`, `Argument`, `Condition`);
INSERT INTO `ControlEvent` (`Dialog_`, `Control_`, `Event`, `Argument`, `Condition`, `Ordering`)
  VALUES ('ExitDlg', 'Finish', 'EndDialog', 'Return', '1', 1);

-- ProgressDlg just before the execution (ExecuteAction is at 1300), ExitDlg
-- at the end of a successful one (-1).
INSERT INTO `InstallUISequence` (`Action`, `Condition`, `Sequence`)
  VALUES ('ProgressDlg', 'NOT Installed', 1299);
INSERT INTO `InstallUISequence` (`Action`, `Condition`, `Sequence`)
  VALUES ('ExitDlg', 'NOT Installed', -1);
