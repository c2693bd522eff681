// Identity of the current object as the engineering environment would report it.
//
// The stand-in takes it from the process environment:
//   JX_APPLICATION_NUMBER  application number (default 153)
//   JX_PROGRAM_PATH        program folder (default: the EXEC folder)
//   JX_PRIVATE_DATA_PATH   private data folder of the object (default: the working folder)
//   JX_BASIC_NAME          base name of the object (default: none)
//   JX_OBJECT_ID           identifier of the object (default 0)
//   JX_FILE_NAME, JX_SUFFIX_NAME, JX_PROGRAM_NAME, JX_PROGRAM_TEXT, JX_VERSION_TEXT
//                          file name, suffix, program name and texts (default: none)
#pragma once

// Application number of the current object; only the low 16 bits are meaningful.
int CurOb_Application_Number();
// The text of JX_APPLICATION_NUMBER when it is set and no whole number within int ("155 ",
// "abc", an overflowing number), else null (an empty value counts as unset).
const char* CurOb_Application_Number_Not_Whole();
// Program folder; "" when neither JX_PROGRAM_PATH nor EXEC is set.
const char* CurOb_Programpath();
// Private data folder; "" when the working folder cannot be determined.
const char* CurOb_Privat_Datapath();
// Base name of the current object (at most 100 characters); "" when JX_BASIC_NAME is not set.
const char* CurOb_Basicname();

// Identifier of the current object (JX_OBJECT_ID, default 0).
int CurOb_Object_Id();
// File name, suffix, program name, program text and version text of the current object
// (JX_FILE_NAME, JX_SUFFIX_NAME, JX_PROGRAM_NAME, JX_PROGRAM_TEXT, JX_VERSION_TEXT); null when
// the variable is not set.
const char* CurOb_Filername();
const char* CurOb_Suffixname();
const char* CurOb_Programname();
const char* CurOb_Programstring();
const char* CurOb_Versionstring();
