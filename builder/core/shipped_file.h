// A copy from a file shipped beside the builder (a theme's button, a program
// file): anything there but a regular file counts as a missing file.
#pragma once

#include <functional>
#include <string>

namespace builder {

// Runs `copy`, which reads the shipped file `source`. When it fails with 75
// and `source` is no regular file (a FIFO, a device, a folder), 53 is raised
// instead, as for a missing file: the build ends with its message rather than
// passing the file over as it passes over an existing folder.
void CopyShipped(const std::string& source, const std::function<void()>& copy);

}  // namespace builder
