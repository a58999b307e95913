#pragma once

namespace ember {

/// The story on a hero's card; empty for an id outside the roster.
const char* GetHeroBackground(int heroID);

}  // namespace ember
