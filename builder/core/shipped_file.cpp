#include "builder/core/shipped_file.h"

#include "platform/files.h"
#include "platform/vb_error.h"

namespace builder {

void CopyShipped(const std::string& source, const std::function<void()>& copy) {
  try {
    copy();
  } catch (const vb::Error& error) {
    if (error.number() == 75 && !vb::FileExists(source)) vb::Raise(53, source + ": not a file");
    throw;
  }
}

}  // namespace builder
