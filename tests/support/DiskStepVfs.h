#pragma once
// A SQLite file layer over the default one that announces every write, truncation, sync and removal of the
// settings database and its journal to engine::AnnounceDiskStep before passing it on, so that crash tests see the
// steps of a settings save next to those of the store's own files. Installed as the default layer in a test
// process (a forked child) that is about to open the settings; there is no way back, and none is needed.
#include <sqlite3.h>

#include "engine/store/DiskSteps.h"

namespace disk_step_vfs {

struct File {
    sqlite3_file base;
    sqlite3_file* real;  // the default layer's file, placed right behind this struct
    const char* name;
};

inline sqlite3_vfs*& Real() {
    static sqlite3_vfs* real = nullptr;
    return real;
}
inline File& Of(sqlite3_file* f) { return *reinterpret_cast<File*>(f); }
inline sqlite3_file* R(sqlite3_file* f) { return Of(f).real; }
inline const sqlite3_io_methods& M(sqlite3_file* f) { return *R(f)->pMethods; }
inline void Announce(sqlite3_file* f, engine::DiskStep step) {
    engine::AnnounceDiskStep(step, Of(f).name ? Of(f).name : "(temporary)");
}

inline int Close(sqlite3_file* f) { return M(f).xClose(R(f)); }
inline int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 at) { return M(f).xRead(R(f), p, n, at); }
inline int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
    Announce(f, engine::DiskStep::Write);
    return M(f).xWrite(R(f), p, n, at);
}
inline int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    Announce(f, engine::DiskStep::Truncate);
    return M(f).xTruncate(R(f), size);
}
inline int Sync(sqlite3_file* f, int flags) {
    Announce(f, engine::DiskStep::Sync);
    return M(f).xSync(R(f), flags);
}
inline int FileSize(sqlite3_file* f, sqlite3_int64* size) { return M(f).xFileSize(R(f), size); }
inline int Lock(sqlite3_file* f, int level) { return M(f).xLock(R(f), level); }
inline int Unlock(sqlite3_file* f, int level) { return M(f).xUnlock(R(f), level); }
inline int CheckReservedLock(sqlite3_file* f, int* out) { return M(f).xCheckReservedLock(R(f), out); }
inline int FileControl(sqlite3_file* f, int op, void* arg) { return M(f).xFileControl(R(f), op, arg); }
inline int SectorSize(sqlite3_file* f) { return M(f).xSectorSize(R(f)); }
inline int DeviceCharacteristics(sqlite3_file* f) { return M(f).xDeviceCharacteristics(R(f)); }
inline int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    return M(f).xShmMap(R(f), page, size, extend, out);
}
inline int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return M(f).xShmLock(R(f), offset, n, flags); }
inline void ShmBarrier(sqlite3_file* f) { M(f).xShmBarrier(R(f)); }
inline int ShmUnmap(sqlite3_file* f, int remove) { return M(f).xShmUnmap(R(f), remove); }
inline int Fetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) { return M(f).xFetch(R(f), at, n, out); }
inline int Unfetch(sqlite3_file* f, sqlite3_int64 at, void* p) { return M(f).xUnfetch(R(f), at, p); }

inline const sqlite3_io_methods& Methods() {
    static const sqlite3_io_methods methods = {
        3,
        Close,
        Read,
        Write,
        Truncate,
        Sync,
        FileSize,
        Lock,
        Unlock,
        CheckReservedLock,
        FileControl,
        SectorSize,
        DeviceCharacteristics,
        ShmMap,
        ShmLock,
        ShmBarrier,
        ShmUnmap,
        Fetch,
        Unfetch,
    };
    return methods;
}

inline int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    File& f = Of(file);
    f.real = reinterpret_cast<sqlite3_file*>(&f + 1);
    f.name = name;
    int rc = Real()->xOpen(Real(), name, f.real, flags, outFlags);
    // The default layer's files all have the third version of the methods, which the table above forwards.
    f.base.pMethods = f.real->pMethods ? &Methods() : nullptr;
    return rc;
}

inline int Delete(sqlite3_vfs*, const char* name, int syncFolder) {
    engine::AnnounceDiskStep(engine::DiskStep::Remove, name);
    return Real()->xDelete(Real(), name, syncFolder);
}

// Makes the announcing layer SQLite's default.
inline void Install() {
    static sqlite3_vfs layer;
    if (Real()) return;
    Real() = sqlite3_vfs_find(nullptr);
    layer = *Real();
    layer.pNext = nullptr;
    layer.zName = "announcing";
    layer.szOsFile = static_cast<int>(sizeof(File)) + Real()->szOsFile;
    layer.xOpen = Open;
    layer.xDelete = Delete;
    sqlite3_vfs_register(&layer, 1);
}

}  // namespace disk_step_vfs
