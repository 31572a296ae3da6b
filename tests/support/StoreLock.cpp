/*
 * Forks a child that opens the store, takes the lock and sends one byte down a pipe, so the parent
 * returns only when the lock is held or the child gave up.
 */
#include "support/StoreLock.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>

#include "platform/Prefs.h"

namespace testing_support {

pid_t holdStoreLock(const std::string& path, double seconds) {
    platform::Prefs::useMemory();  // no connection may cross the fork
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        sqlite3* db = nullptr;
        if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) ::_exit(2);
        if (sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; SELECT count(*) FROM sqlite_schema;",
                         nullptr, nullptr, nullptr) != SQLITE_OK)
            ::_exit(3);
        const char ready = 'r';
        if (::write(fds[1], &ready, 1) != 1) ::_exit(4);
        ::usleep(static_cast<useconds_t>(seconds * 1e6));
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        ::_exit(0);
    }
    ::close(fds[1]);
    char c = 0;
    // Only an interrupted read is retried. A child that exits early closes the last write end, so
    // the read returns 0, `c` stays 0 and the answer is -1.
    while (::read(fds[0], &c, 1) < 0 && errno == EINTR) {
    }
    ::close(fds[0]);
    return c == 'r' ? pid : -1;
}

}  // namespace testing_support
