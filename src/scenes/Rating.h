#pragma once

class BaseScene;

/// When to ask for a rating in the store: after a winning offline session, once the planned day has come, and four
/// times at the most, unless the server asks for the prompt now.
class Rating
{
public:
    Rating() = delete;

    /// The menus call this as they open.
    static void checkRating(BaseScene* scene);
};
