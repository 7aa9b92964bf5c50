#ifndef FENWOLD_SIM_COM_TYPE_MEMBERS_H_
#define FENWOLD_SIM_COM_TYPE_MEMBERS_H_

// The member names an object's type information lists: what the probe shows
// of an object when no candidate of an entry answered on it, so that a
// member another version renamed can be found.

#include <windows.h>

#include <string>
#include <vector>

namespace fenwold::sim::com {

// The names of the members the type information of `dispatch` lists
// (IDispatch::GetTypeInfo): its functions (properties and methods) and its
// variables, with those of the interfaces it is made of or derives from,
// each name once, in the order listed. Those marked restricted (IUnknown's
// and IDispatch's own calls) are left out. No member is invoked. Empty when
// the object tells no type information (GetTypeInfoCount 0). Throws Failure
// with the HRESULT when a question of the type information fails.
std::vector<std::string> TypeMemberNames(IDispatch* dispatch);

}  // namespace fenwold::sim::com

#endif  // FENWOLD_SIM_COM_TYPE_MEMBERS_H_
