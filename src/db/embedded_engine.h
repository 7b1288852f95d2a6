#pragma once
// The embedded engine, set up for this program before its first use. Left to the
// installation's configuration it opens a database for one process alone, while on a clerk's
// machine the accounting product, the window and a command line run may all have the same
// database open: the program gives the engine a configuration root of its own that takes the
// installation's settings and adds the mode in which local processes share a database.

namespace lurpa::db {

// Sets the engine's root (the FIREBIRD variable) for this process, once; a root the user set
// is taken as the installation's. Must run before the client library is first used; does
// nothing where the installation's root is unknown.
void preparaMotorEmbutido() noexcept;

}  // namespace lurpa::db
