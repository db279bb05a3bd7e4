#pragma once

/* The model objects of the connection selector that its dialogs library
 * takes through its exports, as the family's handles are: the address of
 * the caller's own object, a C caller seeing an opaque type. Handles made
 * by the library's create exports are released with its free exports. */

#ifdef __cplusplus
class TLumoraSystemData;   /* the suite settings */
class TLumoraClientdata;   /* the job header and client data */
class TSelectedDetails;    /* the brackets chosen for the marks of a job */
class TKELVRAPrinter;      /* the printer object; null: the library's own */
struct LumoraConnectDataList; /* the bracket pictures in display order */
#else
typedef struct TLumoraSystemData TLumoraSystemData;
typedef struct TLumoraClientdata TLumoraClientdata;
typedef struct TSelectedDetails TSelectedDetails;
typedef struct TKELVRAPrinter TKELVRAPrinter;
typedef struct LumoraConnectDataList LumoraConnectDataList;
#endif
