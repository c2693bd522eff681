// Saving through a temporary file: the target is replaced whole, or kept as it was; the new file
// keeps the old one's permission bits; a stopped run leaves no temporary file, a killed one
// leaves one that the next run removes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <memory>
#include <filesystem>
#include <set>
#include <string>

#include "fixtures/file_size_limit.h"
#include "fixtures/temp_folder.h"
#include "foundation/atomic_file.h"

namespace {

namespace fs = std::filesystem;

int Write_Text(FILE* file, const void* data) {
  return std::fputs(static_cast<const char*>(data), file) < 0 ? 1 : 0;
}
int Write_Half_Then_Fail(FILE* file, const void*) {
  std::fputs("half", file);
  return 1;
}

std::set<std::string> Names(const Temp_Folder& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder.Path())) names.insert(entry.path().filename().string());
  return names;
}

mode_t Mode_Of(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0;
}

// A text of n bytes that differs from line to line, like a list.
std::string Text_Of(std::size_t n) {
  std::string text;
  for (int line = 0; text.size() < n; ++line) text += " Zeile " + std::to_string(line) + " mit Werten 1.234 5.678\n";
  text.resize(n);
  return text;
}

TEST(AtomicFile, ReplacesTheTargetOrLeavesItWhole) {
  Temp_Folder folder;
  folder.Write("doc.txt", "old\n");
  const std::string path = folder.File("doc.txt");
  EXPECT_EQ(Write_File_Atomically(path.c_str(), Write_Half_Then_Fail, nullptr), 1);
  EXPECT_EQ(folder.Read("doc.txt"), "old\n");
  EXPECT_EQ(Write_File_Atomically(path.c_str(), Write_Text, "new\n"), 0);
  EXPECT_EQ(folder.Read("doc.txt"), "new\n");
  // No temporary file stays behind, after a failure or a success.
  EXPECT_EQ(Names(folder), std::set<std::string>{"doc.txt"});
  EXPECT_EQ(Write_File_Atomically(folder.File("missing/doc.txt").c_str(), Write_Text, "x"), 1);
  EXPECT_EQ(Write_File_Atomically("", Write_Text, "x"), 1);
}

// A disk that fills up while the file is written (here a 2 kB file-size limit): the write, the
// flush or the close fails, and the old file of 4370 bytes is there byte for byte.
TEST(AtomicFile, AWriteCutByAFullDiskKeepsTheOldFileByteForByte) {
  Temp_Folder folder;
  const std::string old_text = Text_Of(4370);
  const std::string new_text = Text_Of(9000);
  folder.Write("annex.NAD", old_text);
  const std::string path = folder.File("annex.NAD");
  int steps_result = 0;
  int whole_result = 0;
  {
    File_Size_Limit limit(2048);
    ASSERT_TRUE(limit.Set());
    whole_result = Write_File_Atomically(path.c_str(), Write_Text, new_text.c_str());
    FILE* stream = nullptr;
    const int save = Begin_Atomic_Save(path.c_str(), &stream);
    if (save >= 0) {
      std::fputs(new_text.c_str(), stream);
      steps_result = Finish_Atomic_Save(save);
    } else {
      steps_result = -1;
    }
  }
  EXPECT_EQ(whole_result, 1);
  EXPECT_EQ(steps_result, 1);
  EXPECT_EQ(folder.Read("annex.NAD"), old_text);
  EXPECT_EQ(Names(folder), std::set<std::string>{"annex.NAD"});
}

// A replaced file keeps its permission bits; a new one takes what the umask leaves of 0666
// (the temporary file that mkstemp makes is the owner's alone, 0600, whatever the umask).
TEST(AtomicFile, ModesOfReplacedAndNewFiles) {
  struct Case {
    const char* what;
    bool existing;
    mode_t old_mode;  // of the existing file
    mode_t mask;      // the umask of the save
    mode_t expected;
  };
  const Case cases[] = {
      {"0600 kept", true, 0600, 022, 0600},
      {"0640 kept", true, 0640, 022, 0640},
      {"0664 kept under 077", true, 0664, 077, 0664},
      {"new under 077", false, 0, 077, 0600},
      {"new under 022", false, 0, 022, 0644},
      {"new under 002", false, 0, 002, 0664},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Temp_Folder folder;
    const std::string path = folder.File("P1_01.OLI");
    if (c.existing) {
      folder.Write("P1_01.OLI", "old\n");
      ASSERT_EQ(chmod(path.c_str(), c.old_mode), 0);
    }
    const mode_t before = umask(c.mask);
    const int written = Write_File_Atomically(path.c_str(), Write_Text, "new\n");
    // The steps road takes the same bits.
    FILE* stream = nullptr;
    const std::string second = folder.File("second");
    if (c.existing) {
      folder.Write("second", "old\n");
      chmod(second.c_str(), c.old_mode);
    }
    const int save = Begin_Atomic_Save(second.c_str(), &stream);
    umask(before);
    ASSERT_EQ(written, 0);
    ASSERT_GE(save, 0);
    std::fputs("new\n", stream);
    ASSERT_EQ(Finish_Atomic_Save(save), 0);
    EXPECT_EQ(folder.Read("P1_01.OLI"), "new\n");
    EXPECT_EQ(Mode_Of(path), c.expected);
    EXPECT_EQ(Mode_Of(second), c.expected);
  }
}

// A write-protected file was replaced by every save but the joint program's, which tested the
// bits itself (jxec3-single put a new list over SC_01.OLI of mode 0444). The service keeps it
// now, on both roads, and says EACCES; a link in the target's place is replaced as before,
// whatever the file it points to allows.
TEST(AtomicFile, AWriteProtectedTargetIsKept) {
  for (const mode_t mode : {0444, 0400, 0555}) {
    SCOPED_TRACE(mode);
    Temp_Folder folder;
    folder.Write("SC_01.OLI", "old\n");
    const std::string path = folder.File("SC_01.OLI");
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
    Forget_Failed_Saves();
    EXPECT_TRUE(Save_Target_Write_Protected(path.c_str()));
    EXPECT_EQ(Write_File_Atomically(path.c_str(), Write_Text, "new\n"), 1);
    FILE* stream = nullptr;
    EXPECT_EQ(Begin_Atomic_Save(path.c_str(), &stream), -1);
    EXPECT_EQ(stream, nullptr);
    EXPECT_EQ(folder.Read("SC_01.OLI"), "old\n");
    EXPECT_EQ(Mode_Of(path), mode);
    EXPECT_EQ(Failed_Save_Error(path.c_str()), EACCES);
    EXPECT_EQ(Names(folder), std::set<std::string>{"SC_01.OLI"});
    chmod(path.c_str(), 0644);
  }
  Temp_Folder folder;
  folder.Write("protected", "kept\n");
  ASSERT_EQ(chmod(folder.File("protected").c_str(), 0444), 0);
  fs::create_symlink("protected", folder.File("SC_01.OLI"));
  EXPECT_FALSE(Save_Target_Write_Protected(folder.File("SC_01.OLI").c_str()));
  EXPECT_EQ(Write_File_Atomically(folder.File("SC_01.OLI").c_str(), Write_Text, "new\n"), 0);
  EXPECT_EQ(folder.Read("protected"), "kept\n");
  EXPECT_EQ(folder.Read("SC_01.OLI"), "new\n");
  EXPECT_FALSE(Save_Target_Write_Protected(folder.File("missing").c_str()));
  chmod(folder.File("protected").c_str(), 0644);
}

// A save in steps is invisible until it is published; discarding it leaves the target as it
// was; several saves published together are all published, or none when one of them failed.
TEST(AtomicFile, SavesInStepsArePublishedTogetherOrNotAtAll) {
  Temp_Folder folder;
  folder.Write("P1_01.OLI", "old list\n");
  folder.Write("P10001.SPF", "old plot\n");
  const std::string list = folder.File("P1_01.OLI");
  const std::string plot = folder.File("P10001.SPF");
  {
    FILE* list_stream = nullptr;
    FILE* plot_stream = nullptr;
    const int saves[] = {Begin_Atomic_Save(plot.c_str(), &plot_stream), Begin_Atomic_Save(list.c_str(), &list_stream)};
    ASSERT_GE(saves[0], 0);
    ASSERT_GE(saves[1], 0);
    EXPECT_EQ(Find_Atomic_Save(list_stream), saves[1]);
    EXPECT_EQ(Atomic_Save_Stream(saves[0]), plot_stream);
    std::fputs("new plot\n", plot_stream);
    // The plot's writer closes its stream itself, and it was cut.
    std::fclose(plot_stream);
    EXPECT_EQ(Mark_Atomic_Save_Closed(saves[0], 0), 1);
    std::fputs("new list\n", list_stream);
    EXPECT_EQ(Names(folder).size(), 4u);
    EXPECT_EQ(Publish_Atomic_Saves(saves, 2), 1);
    EXPECT_EQ(folder.Read("P1_01.OLI"), "old list\n");
    EXPECT_EQ(folder.Read("P10001.SPF"), "old plot\n");
    EXPECT_EQ(Names(folder).size(), 2u);
  }
  {
    FILE* list_stream = nullptr;
    FILE* plot_stream = nullptr;
    const int saves[] = {Begin_Atomic_Save(plot.c_str(), &plot_stream), Begin_Atomic_Save(list.c_str(), &list_stream)};
    std::fputs("new plot\n", plot_stream);
    std::fclose(plot_stream);
    EXPECT_EQ(Mark_Atomic_Save_Closed(saves[0], 1), 0);
    std::fputs("new list\n", list_stream);
    EXPECT_EQ(folder.Read("P10001.SPF"), "old plot\n");
    EXPECT_EQ(Publish_Atomic_Saves(saves, 2), 0);
    EXPECT_EQ(folder.Read("P1_01.OLI"), "new list\n");
    EXPECT_EQ(folder.Read("P10001.SPF"), "new plot\n");
    EXPECT_EQ(Names(folder).size(), 2u);
    EXPECT_EQ(Find_Atomic_Save(list_stream), -1);
  }
  {
    FILE* stream = nullptr;
    const int save = Begin_Atomic_Save(list.c_str(), &stream);
    std::fputs("discarded\n", stream);
    Discard_Atomic_Save(save);
    EXPECT_EQ(folder.Read("P1_01.OLI"), "new list\n");
    EXPECT_EQ(Names(folder).size(), 2u);
  }
  {
    // A folder in the plot file's place, made while the saves are open: its rename fails, and
    // the list is not published after it (before, the new list was).
    FILE* list_stream = nullptr;
    FILE* plot_stream = nullptr;
    const int saves[] = {Begin_Atomic_Save(plot.c_str(), &plot_stream), Begin_Atomic_Save(list.c_str(), &list_stream)};
    ASSERT_GE(saves[0], 0);
    ASSERT_GE(saves[1], 0);
    fs::remove(plot);
    fs::create_directory(plot);
    std::fputs("new plot\n", plot_stream);
    std::fputs("newer list\n", list_stream);
    EXPECT_EQ(Publish_Atomic_Saves(saves, 2), 1);
    EXPECT_EQ(folder.Read("P1_01.OLI"), "new list\n");
    EXPECT_TRUE(fs::is_directory(plot));
    EXPECT_EQ(Names(folder).size(), 2u);
  }
}

// What stands in the target's place: a plain file or a link gives way to the new file (the
// link is replaced, its target never written); a folder, a FIFO or a socket is no file of the
// program's: it stays, the save fails at once and is named. Before, a FIFO in the plot file's
// place was replaced without a word.
TEST(AtomicFile, OnlyAFileOrALinkGivesWayToTheNewFile) {
  enum class There { File, Link, Folder, Fifo, Socket };
  const struct {
    const char* what;
    There there;
    bool saved;
  } cases[] = {{"file", There::File, true},      {"link", There::Link, true},     {"folder", There::Folder, false},
               {"FIFO", There::Fifo, false},     {"socket", There::Socket, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Temp_Folder folder;
    const std::string target = folder.File("P10001.SPF");
    folder.Write("elsewhere", "not the program's\n");
    switch (c.there) {
      case There::File: folder.Write("P10001.SPF", "old plot\n"); break;
      case There::Link: ASSERT_EQ(symlink(folder.File("elsewhere").c_str(), target.c_str()), 0); break;
      case There::Folder: ASSERT_TRUE(fs::create_directory(target)); break;
      case There::Fifo: ASSERT_EQ(mkfifo(target.c_str(), 0600), 0); break;
      case There::Socket: {
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", target.c_str());
        ASSERT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        close(fd);
        break;
      }
    }
    const fs::file_type before = fs::symlink_status(target).type();
    Forget_Failed_Saves();
    FILE* stream = nullptr;
    const int save = Begin_Atomic_Save(target.c_str(), &stream);
    if (c.saved) {
      ASSERT_GE(save, 0);
      std::fputs("new plot\n", stream);
      EXPECT_EQ(Finish_Atomic_Save(save), 0);
      EXPECT_EQ(fs::symlink_status(target).type(), fs::file_type::regular);
      EXPECT_EQ(folder.Read("P10001.SPF"), "new plot\n");
    } else {
      EXPECT_EQ(save, -1);
      EXPECT_EQ(stream, nullptr);
      EXPECT_EQ(fs::symlink_status(target).type(), before);
      EXPECT_STREQ(Failed_Save_Target(), target.c_str());
    }
    EXPECT_EQ(folder.Read("elsewhere"), "not the program's\n");
    EXPECT_EQ(Names(folder).size(), 2u);
  }
  Forget_Failed_Saves();
}

// A child that saves and is stopped while the save is open: by SIGTERM or SIGINT it removes its
// temporary file (and restores a registered backup) and ends by the signal; by SIGKILL it
// leaves the file, which a later run removes.
pid_t Start_Stopped_Saver(const Temp_Folder& folder, int pipe_end) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  Install_Stop_Signal_Cleanup();
  FILE* stream = nullptr;
  if (Begin_Atomic_Save(folder.File("P1_01.OLI").c_str(), &stream) < 0) _exit(3);
  std::fputs("part of a list\n", stream);
  std::fflush(stream);
  Register_Stop_Removal(folder.File("P1_01_TMP.EXP").c_str(), folder.File("P1_01.EXP").c_str());
  Register_Stop_Removal(folder.File("P1_01.tmp").c_str(), nullptr);
  if (write(pipe_end, "r", 1) != 1) _exit(4);
  for (;;) pause();
}

TEST(AtomicFile, AStoppedRunRemovesItsTemporaryFiles) {
  for (const int signal_number : {SIGTERM, SIGINT, SIGKILL}) {
    SCOPED_TRACE(signal_number);
    Temp_Folder folder;
    folder.Write("P1_01.OLI", "old list\n");
    folder.Write("P1_01.EXP", "import written in the session\n");
    folder.Write("P1_01_TMP.EXP", "import at start-up\n");
    folder.Write("P1_01.tmp", " 9999\n");
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t pid = Start_Stopped_Saver(folder, ready[1]);
    ASSERT_GT(pid, 0);
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    close(ready[0]);
    close(ready[1]);
    EXPECT_EQ(Names(folder).size(), 5u);
    ASSERT_EQ(kill(pid, signal_number), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), signal_number);
    EXPECT_EQ(folder.Read("P1_01.OLI"), "old list\n");
    if (signal_number == SIGKILL) {
      EXPECT_EQ(Names(folder).size(), 5u);
      EXPECT_EQ(Remove_Stale_Temporary_Files(folder.File("P1_01.OLI").c_str()), 1);
      EXPECT_EQ(Names(folder), (std::set<std::string>{"P1_01.OLI", "P1_01.EXP", "P1_01_TMP.EXP", "P1_01.tmp"}));
    } else {
      EXPECT_EQ(Names(folder), (std::set<std::string>{"P1_01.OLI", "P1_01.EXP"}));
      EXPECT_EQ(folder.Read("P1_01.EXP"), "import at start-up\n");
    }
  }
}

// A pid that is surely gone: a child that has ended and been reaped.
std::string Gone_Pid() {
  const pid_t gone = fork();
  if (gone == 0) _exit(0);
  EXPECT_GT(gone, 0);
  waitpid(gone, nullptr, 0);
  return std::to_string(gone);
}

// Only names of exactly this service's form for the very target, of a run that is gone and
// holds no lock, are stale; a user's file that looks alike (before, "P1_01.OLI.~jx<pid>.backup"
// was taken for one and removed, and so was "P1_01.OLI.~jx0<pid>.AbC123~", a pid with a
// leading zero that no run writes), another position's and a live run's stay.
TEST(AtomicFile, OnlyStaleTemporaryFilesOfTheTargetAreRemoved) {
  Temp_Folder folder;
  const std::string dead = Gone_Pid();
  const std::string live = std::to_string(getppid());
  const std::string kept[] = {"P1_01.OLI",
                              "P1_01.OLI.backup",
                              "P1_01.OLI.XXXXXX~",
                              "P1_01.OLI.~jx.AbC123~",
                              "P1_01.OLI.~jxabc.AbC123~",
                              "P1_011.OLI.~jx1.AbC123~",
                              "P1_02.OLI.~jx1.AbC123~",
                              "P1_01.OLI.~jx" + dead + ".backup",
                              "P1_01.OLI.~jx" + dead + ".AbC123",
                              "P1_01.OLI.~jx" + dead + ".AbC12~",
                              "P1_01.OLI.~jx" + dead + ".AbC123x~",
                              "P1_01.OLI.~jx" + dead + ".AbC123~~",
                              // A pid is never written with a leading zero.
                              "P1_01.OLI.~jx0" + dead + ".AbC123~",
                              "P1_01.OLI.~jx00" + dead + ".AbC123~",
                              "P1_02.OLI.~jx" + dead + ".AbC123~",
                              "P1_01.OLI.~jx" + live + ".AbC123~"};
  for (const std::string& name : kept) folder.Write(name, "x");
  folder.Write("P1_01.OLI.~jx" + dead + ".AbC123~", "stale");
  folder.Write("P1_01.OLI.~jx" + dead + ".zz9ZZ9~", "stale");
  // A file whose lock is held belongs to a run that lives, whatever its name says.
  folder.Write("P1_01.OLI.~jx" + dead + ".Locked~", "locked");
  const int fd = open(folder.File("P1_01.OLI.~jx" + dead + ".Locked~").c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  const pid_t holder = fork();
  if (holder == 0) {
    flock(fd, LOCK_EX);
    pause();
    _exit(0);
  }
  usleep(100 * 1000);
  const std::size_t before = Names(folder).size();
  EXPECT_EQ(Remove_Stale_Temporary_Files(folder.File("P1_01.OLI").c_str()), 2);
  EXPECT_EQ(Names(folder).size(), before - 2);
  EXPECT_FALSE(folder.Exists("P1_01.OLI.~jx" + dead + ".AbC123~"));
  EXPECT_TRUE(folder.Exists("P1_01.OLI.~jx" + dead + ".Locked~"));
  for (const std::string& name : kept) EXPECT_TRUE(folder.Exists(name)) << name;
  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
  close(fd);
  EXPECT_EQ(Remove_Stale_Temporary_Files(folder.File("P1_01.OLI").c_str()), 1);
  EXPECT_EQ(Remove_Stale_Temporary_Files(folder.File("missing/P1_01.OLI").c_str()), 0);
}

// A folder that only the program writes (the user folder's annexes): the stale files of every
// target go, a live run's and other names stay; the files the service makes are of the form
// it removes.
TEST(AtomicFile, StaleTemporaryFilesOfAFolderAreRemoved) {
  Temp_Folder folder;
  const std::string dead = Gone_Pid();
  const std::string live = std::to_string(getppid());
  const std::string kept[] = {"1.NAD", "2.NAD.~jx" + live + ".AbC123~", "3.NAD.~jx" + dead + ".backup",
                              ".~jx" + dead + ".AbC123~", "5.NAD.~jx0" + dead + ".AbC123~"};
  for (const std::string& name : kept) folder.Write(name, "x");
  folder.Write("1.NAD.~jx" + dead + ".AbC123~", "stale");
  folder.Write("12.NAD.~jx" + dead + ".q1W2e3~", "stale");
  EXPECT_EQ(Remove_Stale_Temporary_Files_In(folder.Path().c_str()), 2);
  std::set<std::string> expected(std::begin(kept), std::end(kept));
  EXPECT_EQ(Names(folder), expected);
  // A save's own new file, left by a child killed while it was open, is taken for stale.
  const pid_t saver = fork();
  if (saver == 0) {
    FILE* stream = nullptr;
    Begin_Atomic_Save(folder.File("4.NAD").c_str(), &stream);
    _exit(0);
  }
  waitpid(saver, nullptr, 0);
  EXPECT_EQ(Names(folder).size(), expected.size() + 1);
  EXPECT_EQ(Remove_Stale_Temporary_Files_In(folder.Path().c_str()), 1);
  EXPECT_EQ(Names(folder), expected);
  EXPECT_EQ(Remove_Stale_Temporary_Files_In(folder.File("missing").c_str()), 0);
}

// The first save that failed names its target and why, for the run's message: a folder in the
// target's place (the rename fails), a file-size limit (the writing fails), a folder where the
// new file cannot be made.
TEST(AtomicFile, AFailedSaveNamesItsTarget) {
  Temp_Folder folder;
  fs::create_directory(folder.File("P10001.SPF"));
  const struct {
    const char* what;
    std::string target;
    rlim_t limit;  // 0: none
    int error;
  } cases[] = {
      {"a folder in the target's place", folder.File("P10001.SPF"), 0, EISDIR},
      {"a file-size limit", folder.File("P1_01.OLI"), 2048, EFBIG},
      {"no such folder", folder.File("missing/P1_01.OLI"), 0, ENOENT},
  };
  const std::string text = Text_Of(9000);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Forget_Failed_Saves();
    EXPECT_STREQ(Failed_Save_Target(), "");
    EXPECT_EQ(Failed_Save_Error(c.target.c_str()), 0);
    int result = 0;
    {
      std::unique_ptr<File_Size_Limit> limit;
      if (c.limit != 0) limit = std::make_unique<File_Size_Limit>(c.limit);
      result = Write_File_Atomically(c.target.c_str(), Write_Text, text.c_str());
    }
    EXPECT_EQ(result, 1);
    EXPECT_EQ(Failed_Save_Target(), c.target);
    EXPECT_EQ(Failed_Save_Error(c.target.c_str()), c.error);
    // The first failure is named first; a later one is known as well.
    const std::string other = folder.File("missing/other");
    Write_File_Atomically(other.c_str(), Write_Text, "x");
    EXPECT_EQ(Failed_Save_Target(), c.target);
    EXPECT_EQ(Failed_Save_Error(other.c_str()), ENOENT);
    EXPECT_EQ(Failed_Save_Error(folder.File("P1_02.OLI").c_str()), 0);
  }
  EXPECT_TRUE(fs::is_directory(folder.File("P10001.SPF")));
  EXPECT_EQ(Names(folder), std::set<std::string>{"P10001.SPF"});
}

}  // namespace
