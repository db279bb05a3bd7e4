#pragma once

/* The model objects that the older family's libraries hand each other
 * through their exports. A handle is the address of the caller's own
 * object of the suite's model classes (one layout for every library built
 * from these sources), never a copy: a C caller sees an opaque type, a C++
 * caller the class itself, so that an in-process host passes its objects
 * as they are. A handle made by a library's create export is released with
 * the matching free export of the same library. */

#ifdef __cplusplus
class TKelvracompData;     /* the current member of a job */
class TKelvraSystemData;   /* the program settings */
class TSystemData;         /* the system settings */
class TDynamicLoadData;    /* load cases, combinations and load factors of one axis */
class TKelvraCompCalcData; /* calculation results */
class TTimberProp;         /* timber properties of a size */
class TSteelProp;          /* steel properties of a section */
class TClientData;         /* the client and job details of a job */
#else
typedef struct TKelvracompData TKelvracompData;
typedef struct TKelvraSystemData TKelvraSystemData;
typedef struct TSystemData TSystemData;
typedef struct TDynamicLoadData TDynamicLoadData;
typedef struct TKelvraCompCalcData TKelvraCompCalcData;
typedef struct TTimberProp TTimberProp;
typedef struct TSteelProp TSteelProp;
typedef struct TClientData TClientData;
#endif
