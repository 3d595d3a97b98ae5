# Runs SetupAndroidAdwick.Generate on a copy of the integration scene and its manifest: the
# manifest file gets the scene's application id, every other line stays as it was.
file(REMOVE_RECURSE "${WORK}")
foreach(file scenes/IntegrationDemoScene.scene.json android/AndroidManifest.xml)
  configure_file("${ASSETS}/${file}" "${WORK}/${file}" COPYONLY)
endforeach()
execute_process(COMMAND "${PROGRAM}" run "${WORK}/scenes/IntegrationDemoScene.scene.json" SetupAndroidAdwick Generate
                        --assets "${WORK}" --data-dir "${WORK}/data"
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the manifest command failed (${status}):\n${out}${err}")
endif()
file(READ "${ASSETS}/android/AndroidManifest.xml" before)
file(READ "${WORK}/android/AndroidManifest.xml" after)
string(REPLACE "android:value=\"ca-app-pub-0000000000000000~0000000000\"" "android:value=\"adwick-app-dropstep-0001\""
       expected "${before}")
if(NOT after STREQUAL expected OR before STREQUAL after)
  message(FATAL_ERROR "the rewritten manifest differs from the expected one:\n${after}")
endif()
