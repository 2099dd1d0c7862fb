# Warnings are set per target so that third-party code is never affected.
function(drmol_varovani target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow)
  if(DRMOL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
