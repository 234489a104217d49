#pragma once

#include <QString>
#include <functional>

// Where the proxy password lives: in the desktop's keyring under the key
// "ProxyServerPassword" when a keyring answers, with the preferences file's
// record left empty; otherwise in the preferences file (owner-only). No
// password is lost on the way: the file's record is emptied only after the
// keyring confirmed the write, and a password that could not be read is never
// written back over.
namespace ProxyPassword {

inline constexpr const char* Key = "ProxyServerPassword";

// Makes every proxied request take its password from here. Cheap: nothing of
// the keyring is loaded until a password is needed.
void Install();

// The password, handed to `receive` once, later or at once: the file's when it
// holds one (which then moves to the keyring), else the keyring's. `known` is
// false when the keyring did not answer in time and the file held none: the
// password then is unknown, not empty.
void Load(std::function<void(const QString& password, bool known)> receive);

// Stores the password that the user left in the Network page; `known` as
// Load gave it, or true when the user typed the password. An unknown password
// keeps what is stored. Writes the file's record in any case (the record keeps
// the password until the keyring confirms it holds it).
void Store(const QString& password, bool known);

// Keyring writes still waiting for their answer.
int Pending();
// Lets the keyring writes in flight finish, for at most the keyring wait; for
// the program's exit, after its event loop has ended.
void FinishPending();

// The longest wait for the keyring, 5 s; tests shorten it.
int WaitMilliseconds();
void SetWaitForTesting(int milliseconds);
// Forgets what this run learnt of the keyring.
void ResetForTesting();

}
