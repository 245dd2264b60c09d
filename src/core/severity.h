// What a finding in the source is: an error makes the run fail (the mission
// file is deleted), a warning is annotated and the mission file kept.
#pragma once

namespace tolk {

enum class Severity { kError, kWarning };

}  // namespace tolk
