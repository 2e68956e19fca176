#pragma once

namespace tuckaway {

class XpCalculator {
public:
    /// How many stars fly to the XP counter when that many coins were spent.
    static int Calculate(int money);
};

}  // namespace tuckaway
