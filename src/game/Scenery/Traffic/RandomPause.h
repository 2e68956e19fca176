#pragma once

namespace tuckaway {

class Fields;

/// The pause between two departures, drawn anew for each.
class RandomPause {
public:
    void Describe(Fields& fields);

    float Shortest() const { return _minDelayTime; }

    void Restart();
    /// Counts the pause as spent.
    void Skip() { _currentDelay = _delay; }
    /// Counts this frame, and tells whether the pause is over.
    bool Tick();

private:
    float _minDelayTime = 0.5f;
    float _maxDelayTime = 3;
    float _delay = 0;
    float _currentDelay = 0;
};

}  // namespace tuckaway
