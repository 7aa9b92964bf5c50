#ifndef FENWOLD_SIM_COM_CASE_READERS_H_
#define FENWOLD_SIM_COM_CASE_READERS_H_

// Which runs of this program read one case in the user's simulator, so that
// the run that opened the case there does not close it under another run
// that found it open and reads it still.
//
// A named semaphore per case (its full path, without letter case), in the
// user's logon session, counts the runs that found the case already open and
// read it: such a run joins while it reads and leaves when it is done; the
// run that opened the case asks, before it closes it, whether any other is
// reading. A run that ends without leaving (ended from outside) is still
// counted while another holds the semaphore: the case is then left open,
// never closed under a reader.

#include <windows.h>

#include <string>

namespace fenwold::sim::com {

class CaseReaders {
 public:
  // Of the case at the full path `path`. Never fails: where the system
  // cannot make the semaphore, no run is counted.
  explicit CaseReaders(const std::wstring& path);
  ~CaseReaders();
  CaseReaders(const CaseReaders&) = delete;
  CaseReaders& operator=(const CaseReaders&) = delete;

  // Counts this run as a reader of the case until Leave (or the end).
  void Join();
  void Leave();
  // Whether another run of this program reads the case: asked by the run
  // that opened it, which never joins.
  bool OthersReading() const;

 private:
  HANDLE semaphore_ = nullptr;
  bool joined_ = false;
};

}  // namespace fenwold::sim::com

#endif  // FENWOLD_SIM_COM_CASE_READERS_H_
