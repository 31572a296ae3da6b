#pragma once
// Another program holding the saved-preferences store, for the tests of what the game does then.
#include <sys/types.h>

#include <string>

namespace testing_support {

// Forks a child that holds an exclusive lock on the SQLite store at `path`, as a sqlite3 shell in
// exclusive mode does, for `seconds` or until killed. Answers its id once the lock is held, or -1.
pid_t holdStoreLock(const std::string& path, double seconds);

}  // namespace testing_support
