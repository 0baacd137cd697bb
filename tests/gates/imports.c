/* A Windows program: with THIRD_DLL defined, it imports USER32.dll beside
 * the two DLLs that a release program may import. */
#ifdef THIRD_DLL
#include <windows.h>
#endif

int main(void)
{
#ifdef THIRD_DLL
	MessageBeep(MB_OK);
#endif
	return 0;
}
