#ifndef FENWOLD_TESTS_TEST_PATHS_H_
#define FENWOLD_TESTS_TEST_PATHS_H_

// Where the tests find what they read: folders of the source tree and the
// batch tool of the build tree, fixed when the tests are built. The paths are
// compiled into test_paths.cc alone, so that no other test object depends on
// the folder the tree was checked out in (a compiler cache then serves a
// fresh checkout in another folder).

namespace fenwold::testing {

const char* TestDataFolder();   // tests/data
const char* ExamplesFolder();   // examples/, the bundled case documents
const char* ConvertToolPath();  // the batch tool fenwold-convert of this build

}  // namespace fenwold::testing

#endif  // FENWOLD_TESTS_TEST_PATHS_H_
