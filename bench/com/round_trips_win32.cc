// Calls per second of a conversion through COM, against a bare Invoke round
// trip of the same server measured in the same run (Windows, on demand, not a
// test):
//
//   fenwold-com-bench CASE [REPEATS]
//
// CASE is converted once by the built-in simulator, probed to count the member
// calls a conversion makes, then REPEATS times (default 3) through COM, each
// time followed by as many bare Invokes of one member of the case. The ratio
// of the time per member call in a conversion to one bare Invoke shows what
// the backend adds to the one round trip each member call must cost: for each
// object first handed out, GetTypeInfo once it is asked for a member by name
// and its release when it is let go (recent_objects.h); GetTypeAttr once a
// type; GetIDsOfNames once a type and name (once an object and name where the
// server tells no types). With the stand-in server registered, under Wine:
// scripts/convert-windows registers it the same way.

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "convert/mainconv.h"
#include "sim/builtin_simulator.h"
#include "sim/com/com_object.h"
#include "sim/com/com_simulator.h"
#include "sim/com/com_types.h"
#include "sim/failure.h"
#include "tests/support/probed_case.h"
#include "tests/support/scripted_ui.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Counts the round trips this apartment makes to other processes, by the
// interface called (a channel hook sees every call COM sends).
class RoundTrips final : public fenwold::sim::com::Uncounted<IChannelHook> {
 public:
  std::map<std::string, std::int64_t> by_interface;

  void STDMETHODCALLTYPE ClientGetSize(REFGUID, REFIID iid, ULONG* size) override {
    *size = 0;
    ++by_interface[Name(iid)];
  }
  void STDMETHODCALLTYPE ClientFillBuffer(REFGUID, REFIID, ULONG* size, void*) override {
    *size = 0;
  }
  void STDMETHODCALLTYPE ClientNotify(REFGUID, REFIID, ULONG, void*, DWORD, HRESULT) override {}
  void STDMETHODCALLTYPE ServerNotify(REFGUID, REFIID, ULONG, void*, DWORD) override {}
  void STDMETHODCALLTYPE ServerGetSize(REFGUID, REFIID, HRESULT, ULONG* size) override {
    *size = 0;
  }
  void STDMETHODCALLTYPE ServerFillBuffer(REFGUID, REFIID, ULONG* size, void*, HRESULT) override {
    *size = 0;
  }

 private:
  static std::string Name(REFIID iid) {
    if (iid == IID_IDispatch) return "IDispatch";
    if (iid == IID_ITypeInfo) return "ITypeInfo";
    // {00000131-0000-0000-C000-000000000046}: COM's own reference counting.
    if (iid.Data1 == 0x131 || iid.Data1 == 0x143) return "IRemUnknown";
    wchar_t text[40];
    StringFromGUID2(iid, text, 40);
    return fenwold::sim::com::Utf8(text);
  }
};

// {4F0B2A71-9C3D-4E58-B6A1-7D2E9F10C3B4}
const GUID kRoundTripsHook = {
    0x4f0b2a71, 0x9c3d, 0x4e58, {0xb6, 0xa1, 0x7d, 0x2e, 0x9f, 0x10, 0xc3, 0xb4}};

// One conversion of `path` by `simulator`, the output to a temporary file.
void Convert(fenwold::sim::Simulator& simulator, const std::string& path) {
  fenwold::ScriptedUi ui;
  ui.open_answers.push_back(path);
  ui.save_answers.push_back(
      (std::filesystem::temp_directory_path() / "fenwold-com-bench.trn").string());
  ui.pick_answers.push_back(std::string());
  fenwold::MainConv command(simulator, ui);
  command.ConvertCase();
  if (command.LastOutcome() != fenwold::MainConv::Outcome::kSaved)
    throw fenwold::Failure("the conversion did not complete: " + command.LastReason());
}

// The simulator of the conversions, keeping the case it opened last.
class KeepingLastCase final : public fenwold::sim::Simulator {
 public:
  explicit KeepingLastCase(fenwold::sim::Simulator& inner) : inner_(inner) {}
  // The case kept before is let go first, as the inner simulator lets go of
  // it as it opens the next.
  fenwold::sim::Object Open(const std::string& path) override {
    last = fenwold::sim::Object();
    return last = inner_.Open(path);
  }

  fenwold::sim::Object last;

 private:
  fenwold::sim::Simulator& inner_;
};

}  // namespace

int main(int argc, char** argv) {
  using namespace fenwold;
  if (argc < 2) {
    std::fprintf(stderr, "usage: fenwold-com-bench CASE [REPEATS]\n");
    return 2;
  }
  const std::string path = std::filesystem::absolute(argv[1]).string();
  const int repeats = argc > 2 ? std::atoi(argv[2]) : 3;
  try {
    testing::ProbedSimulator probed;
    Convert(probed, path);
    const std::int64_t calls = probed.LastCase()->CallCount();
    sim::BuiltinSimulator builtin;
    // The converter's own share (reading the document, writing and flushing
    // the file), which no member call pays: the same conversion in process.
    double own = 1e300;
    for (int i = 0; i < repeats; ++i) {
      const Clock::time_point start = Clock::now();
      Convert(builtin, path);
      own = std::min(own, Seconds(Clock::now() - start));
    }

    sim::com::ComApartment apartment;
    RoundTrips round_trips;
    if (FAILED(CoRegisterChannelHook(kRoundTripsHook, &round_trips)))
      std::fprintf(stderr, "round trips are not counted: no channel hook\n");
    sim::com::ComSimulator com_simulator(sim::MemberMap::Builtin());
    KeepingLastCase simulator(com_simulator);
    std::map<std::string, std::int64_t> conversion_trips;
    // Each conversion is followed by as many bare round trips (one member of
    // the case, its DISPID already known), so that both see the same load of
    // the machine; the best of each counts.
    double conversion = 1e300;
    double bare = 1e300;
    for (int i = 0; i < repeats; ++i) {
      round_trips.by_interface.clear();
      Clock::time_point start = Clock::now();
      Convert(simulator, path);
      conversion = std::min(conversion, Seconds(Clock::now() - start));
      conversion_trips = round_trips.by_interface;
      const sim::Object the_case = simulator.last;
      the_case.Get("name");
      start = Clock::now();
      for (std::int64_t k = 0; k < calls; ++k) the_case.Get("name");
      bare = std::min(bare, Seconds(Clock::now() - start) / static_cast<double>(calls));
    }
    const double per_call = conversion / static_cast<double>(calls);
    std::printf("member calls of a conversion  %lld\n", static_cast<long long>(calls));
    std::printf("conversion through COM        %.3f s (best of %d), %.0f calls/s\n", conversion,
                repeats, static_cast<double>(calls) / conversion);
    std::printf("bare Invoke round trip        %.1f us, %.0f calls/s\n", bare * 1e6, 1 / bare);
    std::printf("the same, built-in simulator  %.3f s (best of %d)\n", own, repeats);
    std::printf("ratio per call                %.2f (target at most 1.15)\n", per_call / bare);
    std::printf("ratio without the converter's own share  %.2f\n",
                (conversion - own) / static_cast<double>(calls) / bare);
    // The last conversion's round trips; the objects of the one before it
    // were let go at its start, as when another case is opened.
    std::int64_t total = 0;
    for (const auto& [name, count] : conversion_trips) total += count;
    std::printf("round trips per member call   %.2f\n",
                static_cast<double>(total) / static_cast<double>(calls));
    for (const auto& [name, count] : conversion_trips)
      std::printf("  %-26s  %lld\n", name.c_str(), static_cast<long long>(count));
    simulator.last = sim::Object();  // the application is let go last
    com_simulator.LetGo();
    return 0;
  } catch (const Failure& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return 1;
  }
}
