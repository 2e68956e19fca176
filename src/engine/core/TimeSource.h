#pragma once

#include "engine/core/DateTime.h"

namespace tuckaway {

/// Where the `Clock` gets its time.
class ITimeSource {
public:
    virtual ~ITimeSource() = default;

    /// Seconds since some fixed moment. Never goes back, and runs on while the machine sleeps.
    virtual double Seconds() const = 0;
    /// The device's date, which its user can set to anything.
    virtual DateTime UtcNow() const = 0;
    /// Local time minus UTC.
    virtual TimeSpan UtcOffset() const = 0;
    virtual bool IsVirtual() const = 0;
};

class SystemTime final : public ITimeSource {
public:
    double Seconds() const override;
    DateTime UtcNow() const override;
    TimeSpan UtcOffset() const override;
    bool IsVirtual() const override { return false; }
};

/// Time that passes only when it is told to.
class VirtualTime final : public ITimeSource {
public:
    explicit VirtualTime(DateTime utcNow = DateTime(2026, 3, 17, 10)) { SetUtcNow(utcNow); }

    void Advance(double seconds) { _seconds += seconds; }
    /// As when the user sets the device's clock: no real time passes.
    void SetUtcNow(DateTime utcNow) { _utcAtZero = utcNow.AsUtc().AddSeconds(-_seconds); }
    void SetUtcOffset(TimeSpan offset) { _utcOffset = offset; }

    double Seconds() const override { return _seconds; }
    DateTime UtcNow() const override { return _utcAtZero.AddSeconds(_seconds); }
    TimeSpan UtcOffset() const override { return _utcOffset; }
    bool IsVirtual() const override { return true; }

private:
    double _seconds = 0;
    DateTime _utcAtZero;
    TimeSpan _utcOffset;
};

}  // namespace tuckaway
