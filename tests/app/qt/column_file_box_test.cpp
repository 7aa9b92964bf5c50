// The message box of a column data file the window program cannot show: one
// sentence for a file that is gone, unreadable, empty, binary or has LF line
// ends, and each fault once for a file with faults in its lines.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <fstream>
#include <functional>
#include <string>

#include "app/qt/frm_main.h"
#include "app/qt/profile_view.h"
#include "app_test_support.h"
#include "convert/mainconv.h"
#include "sim/builtin_simulator.h"
#include "tests/support/scripted_ui.h"
#include "tests/test_paths.h"

namespace fenwold::app {
namespace {

using testing::WhenShown;

using testing::kDebutanizer;

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty string.
std::string Bytes(const QString& path) {
  std::ifstream in(path.toStdString(), std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

void Write(const QString& path, const std::string& bytes) {
  std::ofstream(path.toStdString(), std::ios::binary) << bytes;
}

// The text of the fault box that `act` shows, owned by `owner`, once it is
// accepted; "(no box)" when none is shown.
QString BoxText(QWidget& owner, const std::function<void()>& act) {
  // The handler is registered before `act` runs, so the modal box is read and accepted from inside
  // its own event loop.
  QString text = "(no box)";
  WhenShown<QMessageBox>(&owner, [&](QMessageBox& box) {
    EXPECT_EQ(box.objectName(), "dlgColumnFileFaults");
    text = box.text();
    box.accept();
  });
  act();
  return text;
}

TEST(ColumnFileBoxTest, SaysWhatIsWrongWithTheFileOnce) {
  QTemporaryDir dir;
  const std::string good = Bytes(kDebutanizer);
  std::string lf = good;
  // Removes the CR of every CR LF; for example, "a\r\nb\r\n" becomes "a\nb\n".
  for (std::size_t at; (at = lf.find("\r\n")) != std::string::npos;) lf.erase(at, 1);
  std::string two_lf = good;  // the second and third lines end in LF only
  const std::size_t second = two_lf.find("\r\n") + 2;
  two_lf.erase(two_lf.find("\r\n", second), 1);
  two_lf.erase(two_lf.find("\r\n", two_lf.find('\n', second) + 1), 1);
  const auto file = [&](const char* name, const std::string& bytes) {
    const QString path = dir.filePath(name);
    Write(path, bytes);
    return path;
  };
  const QString deleted = file("deleted.trn", good);
  // The file is written and then removed, so the path names a file that existed but is gone.
  QFile::remove(deleted);
  const QString fifo = dir.filePath("fifo.trn");
  // A FIFO has a .trn name but is not a regular file.
  ASSERT_EQ(mkfifo(fifo.toStdString().c_str(), 0600), 0);
  const QString unreadable = file("unreadable.trn", good);
  // An empty permission set clears every read bit.
  QFile::setPermissions(unreadable, QFileDevice::Permissions());
  // If the file still opens, this process can read it despite the permissions. The permission case
  // then gets an empty path and is skipped.
  const bool as_root = std::ifstream(unreadable.toStdString()).is_open();
  const QString folder = dir.filePath("folder.trn");
  ASSERT_TRUE(QDir().mkdir(folder));
  const struct {
    QString path;
    QString says;
  } cases[] = {
      {deleted, "Fenwold cannot show " + deleted +
                    ": the file is not there (it may have been deleted or moved)."},
      {folder, "Fenwold cannot show " + folder + ": the file cannot be read: it is a folder."},
      {fifo, "Fenwold cannot show " + fifo +
                 ": the file cannot be read: it is not a regular file (a device, a FIFO or a "
                 "socket)."},
      {as_root ? QString() : unreadable,
       "Fenwold cannot show " + unreadable + ": the file cannot be read: permission denied."},
      {file("empty.trn", ""),
       "Fenwold cannot show " + dir.filePath("empty.trn") + ": the file is empty."},
      {file("picture.trn", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)),
       "Fenwold cannot show " + dir.filePath("picture.trn") +
           ": the file holds binary data, not the text of a column data file."},
      {file("unix.trn", lf), "Fenwold cannot show " + dir.filePath("unix.trn") +
                                 ": the file's lines end in LF only; a column data file's lines "
                                 "end in CR LF."},
      {file("two.trn", two_lf),
       dir.filePath("two.trn") +
           " is not a column data file Fenwold can show:\nline 2: expected CR LF at the end of "
           "the line, found LF only; the same on line 3"},
      {file("notes.trn", "notes\r\n"),
       dir.filePath("notes.trn") +
           " is not a column data file Fenwold can show:\nline 1: expected \" 4.0 [ORVEL TRN "
           "Data File]\", found \"notes\""},
  };
  for (const auto& c : cases) {
    if (c.path.isEmpty()) continue;  // root reads any file
    QWidget owner;
    // For every case, ShowColumnFile returns no view and shows exactly the expected box.
    EXPECT_EQ(BoxText(owner, [&] { EXPECT_EQ(ShowColumnFile(&owner, c.path), nullptr); }), c.says);
  }
}

// "Show Profiles" of a file deleted since it was saved says it is gone.
TEST(ColumnFileBoxTest, OfferedFileDeletedSinceItWasSaved) {
  // Clears stored settings so that values from earlier tests cannot change this run.
  testing::ClearSettings();
  QTemporaryDir dir;
  sim::BuiltinSimulator simulator;
  ScriptedUi ui;
  MainConv conversion{simulator, ui};
  frmMain window{conversion};
  // Scripted answers: the conversion opens the example case and saves to out.trn.
  ui.open_answers.push_back(std::string(fenwold::testing::ExamplesFolder()) + "/debutanizer.hsc");
  const QString saved = dir.filePath("out.trn");
  ui.save_answers.push_back(saved.toStdString());
  window.findChild<QAction*>("mnuFileConvert")->trigger();
  auto* offer = window.findChild<QMessageBox*>("dlgOfferProfiles");
  ASSERT_NE(offer, nullptr);
  // The saved file is removed after the offer box appears and before its OK is clicked.
  ASSERT_TRUE(QFile::remove(saved));
  EXPECT_EQ(BoxText(window, [&] { offer->findChild<QAbstractButton*>("okbt")->click(); }),
            "Fenwold cannot show " + saved +
                ": the file is not there (it may have been deleted or moved).");
  // After the box, no profile view is left as a child of the window.
  EXPECT_EQ(window.findChild<ProfileView*>(), nullptr);
}

}  // namespace
}  // namespace fenwold::app
