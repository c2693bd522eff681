// Saving a file so that a failed write never costs the previous one: the text goes into a new
// file beside the target ("<target>.~jx<pid>.XXXXXX~", a form no other file may take), is
// flushed to disk, and then replaces
// the target in one rename. The new file takes the permission bits of the file it replaces,
// or, for a new target, those the umask leaves of 0666. Only a regular file or a link (which
// is replaced, never written through) gives way: with a FIFO, a device, a socket or a folder in
// the target's place the save fails at once and that stays. A write-protected file is kept as
// well: its save fails (EACCES) before anything is written, in every program that saves.
//
// While a save is open its temporary name is held in a registry: a run stopped by SIGTERM or
// SIGINT removes every such file (Install_Stop_Signal_Cleanup), and a run killed outright
// leaves one that the next run removes (Remove_Stale_Temporary_Files).
#pragma once

#include <cstdio>

// write (file, data) → 0 when it wrote everything. Answers 0 when the target was replaced;
// 1 when the temporary file could not be made, the writer, the flush or the close failed, or
// the rename failed (the temporary file is then removed and the old target stays as it was).
int Write_File_Atomically(const char* path, int (*write)(FILE* file, const void* data), const void* data);

// Whether the file (native) is write-protected: a regular file that no one may write, or one
// that this run may not write. A link in its place is replaced, never written through: it is
// not protected, whatever it points to; nor is a missing file.
bool Save_Target_Write_Protected(const char* native);

// A save in steps, for a file written by several callers: Begin_Atomic_Save opens the new file
// of path (native) and hands its stream out; the handle (0 or more) names the save, -1 when no
// file could be made (the stream is then NULL).
int Begin_Atomic_Save(const char* path, FILE** stream);
// The stream of an open save, NULL for none.
FILE* Atomic_Save_Stream(int handle);
// The handle of the open save that writes into stream, -1 for none.
int Find_Atomic_Save(const FILE* stream);
// Ends the writing: flushes and closes the stream and flushes the file to disk; 1 when a write,
// the flush or the close failed (the save then only can be discarded). The file is not yet
// published.
int Close_Atomic_Save_Stream(int handle);
// The same for a stream that its writer has closed itself (closed_ok: that writer's verdict):
// the file is then flushed to disk through the save's own descriptor.
int Mark_Atomic_Save_Closed(int handle, int closed_ok);
// Renames a closed save over its target; 0 when published, 1 when the writing or the rename
// failed (the temporary file is then removed). The handle is free afterwards.
int Publish_Atomic_Save(int handle);
// Publishes several closed saves together (a drawing with its list: the last one given is
// renamed last): when one of them failed in writing none is published and all are removed;
// when a rename fails, those after it are removed unpublished; stop signals wait until every
// rename is done. 0 when all were published.
int Publish_Atomic_Saves(const int* handles, int count);
// Closes the stream if still open and removes the temporary file; the target stays as it was.
void Discard_Atomic_Save(int handle);
// Close_Atomic_Save_Stream then Publish_Atomic_Save (or the discard after a failed close).
int Finish_Atomic_Save(int handle);

// Installs the handler that, on SIGTERM or SIGINT, removes the temporary files of the open
// saves and of Register_Stop_Removal and then ends the process by the same signal. A signal
// that the process was started to ignore stays ignored. SIGXFSZ is ignored from then on, so
// that a write beyond a file-size limit fails as on a full disk.
void Install_Stop_Signal_Cleanup();
// A file of the run that a stop removes too (a backup that only this session needs): path
// (native) is removed on SIGTERM or SIGINT while registered; when restore_to is given, path is
// renamed to it instead. Returns a handle (0 or more), -1 when the registry is full.
int Register_Stop_Removal(const char* path, const char* restore_to);
void Unregister_Stop_Removal(int handle);

// Removes the temporary files of path (native) that a run killed while saving left behind: only
// names of exactly this service's form for that very target, whose run is gone and whose lock
// nobody holds. Returns their number.
int Remove_Stale_Temporary_Files(const char* path);
// The same for every target in folder (native): a folder that only the program writes.
int Remove_Stale_Temporary_Files_In(const char* folder);

// The target (native) of the first save that failed since Forget_Failed_Saves (its new file
// could not be made, written, flushed or renamed over the target), "" for none.
const char* Failed_Save_Target();
// The errno of the failure of target's save since Forget_Failed_Saves, 0 when it did not fail.
int Failed_Save_Error(const char* target);
void Forget_Failed_Saves();
