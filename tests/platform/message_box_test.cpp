#include "platform/message_box.h"

#include <gtest/gtest.h>

#include "fixtures/transcript_capture.h"
#include "foundation/code_page.h"
#include "platform/kwq_clock.h"

TEST(MessageBoxes, EachBoxIsOneUtf8TranscriptLine) {
  Transcript_Capture t;
  Init_Message();
  Set_Message_Title("Installationsfehler");
  Fill_Message("Das EXEC-Verzeichnis");
  Fill_Message("ist nicht ermittelbar!");
  EXPECT_EQ(Draw_Message(), 0);
  PrintMessage("%s: %d %.1lf", "Schraubenanzahl zu groß"_cp, 3, 2.25);
  PrintMessage("%s", "100% %d sicher");  // a caller's text passes as an argument
  Init_Message();
  Fill_Message("Warte auf");
  Show_Message();
  Quit_Message();
  const auto lines = t.Lines();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "message: [Installationsfehler] Das EXEC-Verzeichnis | ist nicht ermittelbar!");
  EXPECT_EQ(lines[1], "print-message: Schraubenanzahl zu groß: 3 2.2");
  EXPECT_EQ(lines[2], "print-message: 100% %d sicher");
  EXPECT_EQ(lines[3], "box: Warte auf");
  EXPECT_EQ(lines[4], "box-closed: ");
}

TEST(MessageBoxes, QuestionsTakeTheScriptedAnswerOrTheirDefault) {
  Transcript_Capture t;
  t.Script("# answers in order\nanswer no\n\nanswer yes\ntab 10003\nanswer no\n");
  Init_Message();
  Fill_Message("Aktuelle Bearbeitung abbrechen?");
  EXPECT_EQ(Answer_is_Yes(1), 0);
  EXPECT_EQ(Answer_is_Yes(0), 1);
  // The next event is no answer: the default stands and the event stays for the sheet.
  EXPECT_EQ(Answer_is_Yes(1), 1);
  ASSERT_NE(UI_Script_Peek(), nullptr);
  EXPECT_EQ(UI_Script_Peek()->kind, UI_Event_Kind::Tab);
  EXPECT_EQ(UI_Script_Peek()->x, 10003);
  const auto lines = t.Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "question: Aktuelle Bearbeitung abbrechen? -> no");
  EXPECT_EQ(lines[2], "question: Aktuelle Bearbeitung abbrechen? -> yes");
}

TEST(EventScript, BadLineStopsTheScriptWithItsLineNumber) {
  Transcript_Capture t;
  t.Script("click 10 20\nmove 5\nclick 1 1\n");
  ASSERT_NE(UI_Script_Peek(), nullptr);
  EXPECT_EQ(UI_Script_Peek()->kind, UI_Event_Kind::Click);
  EXPECT_EQ(UI_Script_Peek()->y, 20);
  UI_Script_Take();
  EXPECT_EQ(UI_Script_Peek(), nullptr);
  EXPECT_TRUE(UI_Script_Failed());
  const auto lines = t.Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "script: line 2: cannot read \"move 5\"; the session ends");
}

TEST(EventScript, TextsArriveInCodePage850AndQuotesMeanEmpty) {
  Transcript_Capture t;
  t.Script("value Stütze A\r\nfile \"\"\n  type ab c\nsnapshot /tmp/x.png\n");
  const UI_Script_Event* e = UI_Script_Take_If(UI_Event_Kind::Value);
  ASSERT_NE(e, nullptr);
  EXPECT_STREQ(e->text.c_str(), "Stütze A"_cp);
  e = UI_Script_Take_If(UI_Event_Kind::File);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->text, "");
  e = UI_Script_Take_If(UI_Event_Kind::Type);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->text, "ab c");
  e = UI_Script_Take_If(UI_Event_Kind::Snapshot);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->text, "/tmp/x.png");
  EXPECT_FALSE(UI_Script_Failed());
}

TEST(PlatformClock, ScriptedSessionsSleepOnTheVirtualClock) {
  Transcript_Capture t;
  t.Script("end\n");
  const long long before = Platform_Clock_Ms();
  KWQSleep(30000);
  Wait_Seconds(2.5);
  EXPECT_EQ(Platform_Clock_Ms() - before, 32500);
}

#include "platform/window_events.h"

TEST(FileChooser, TakesTheScriptedNameIntoItsStartFolder) {
  Transcript_Capture t;
  t.Script("file Lasten.txt\nfile \"\"\nfile /abs/x.txt\n");
  KWQ_File_Dialog_Rec rec;
  InitKWQGetFileNameEx(&rec, 0x1009, "Dateiname", "C:\\proj", "alle Dateien (*.*)", 0, 0, 0, 261);
  EXPECT_EQ(KWQGetFileNameEx(&rec), 0);
  EXPECT_STREQ(rec.path, "C:\\proj\\Lasten.txt");
  EXPECT_EQ(KWQGetFileNameEx(&rec), 1);
  EXPECT_EQ(KWQGetFileNameEx(&rec), 0);
  EXPECT_STREQ(rec.path, "/abs/x.txt");
  EXPECT_EQ(KWQGetFileNameEx(&rec), 1);  // the script has no more names
}
