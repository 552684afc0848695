#pragma once
// Which operator message belongs to the moment (UpdateNote), without a window:
// the first rule that applies wins, and "no message" means the note bar keeps
// what it shows.
#include "Messages.h"
#include <optional>

// The active page as far as the note rules care.
enum class NotePage { About, Calibration, Settings, Other };

// state and reg as the detector reports them, dis its fault field (type 5).
std::optional<MessageId> ChooseNote(NotePage page, unsigned state, unsigned dis, unsigned reg);
