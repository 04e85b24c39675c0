#pragma once

namespace reef {

/// Starts the program again, at once and with the same arguments, with the C allocator's heap on huge pages, unless
/// it already is, the system gives none, or a tool that watches the program would lose it. Call it first in `main`,
/// before any thread starts. It returns only where it does not start again.
void RestartOnHugePages(char** argv);

}  // namespace reef
