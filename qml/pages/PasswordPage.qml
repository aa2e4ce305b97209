import QtQuick 2.15
import Tavo 1.0

// The dialogs of the password protection in one of its three modes: unlock or lock, change the
// unlock password, restore the default password in the recovery window. Entries go straight to the
// protection and are never logged.
DialogPage {
    id: page
    // "unlock", "change" or "reset".
    property string mode
    readonly property QtObject protection: TavoServer.securityManager.passwordProtection
    // The current password as entered, so that a new one is compared without counting an entry.
    property var currentEntry
    // The new password until it is repeated.
    property var newEntry

    Component.onCompleted: {
        if (protection.entryBlocked)
            tooManyEntries()
        else if (mode === "unlock")
            startUnlock()
        else if (mode === "change")
            startChange()
        else
            startReset()
    }

    function tooManyEntries() {
        flow.message(() => qsTranslate("PasswordProtectionCore", "Too many wrong entries. Try again later."))
    }

    // A wrong entry asks again, unless it was one too many.
    function retry(question, again) {
        if (protection.entryBlocked)
            tooManyEntries()
        else
            flow.question(question, again)
    }

    function startUnlock() {
        if (!protection.passwordSet || !protection.protectionOn) {
            flow.message(() => qsTranslate("PasswordProtectionCore", "Password protection not enabled."))
        } else if (protection.protectionUnlocked) {
            flow.question(() => qsTranslate("PasswordProtectionCore", "Password protection already unlocked. Lock now?"),
                          function() {
                              protection.lockProtection()
                              flow.message(() => qsTranslate("PasswordProtectionCore", "Password protection successfully activated."))
                          })
        } else {
            askUnlockPassword()
        }
    }

    function askUnlockPassword() {
        flow.askNumber(() => qsTranslate("PasswordProtectionCore", "Enter the unlock password."), function(entry) {
            if (protection.checkUnlockPassword(entry)) {
                protection.unlockProtection()
                flow.message(() => qsTranslate("PasswordProtectionCore", "Password protection successfully unlocked."))
            } else {
                retry(() => qsTranslate("PasswordProtectionCore", "Wrong unlock password. Retry?"), askUnlockPassword)
            }
        })
    }

    // Without a password there is nothing to confirm: the new one is asked for at once.
    function startChange() {
        if (protection.protectionActive)
            flow.message(() => qsTranslate("PasswordProtectionCore", "Password protection active."))
        else if (!protection.passwordSet)
            askNewPassword()
        else
            askCurrentPassword()
    }

    function askCurrentPassword() {
        flow.askNumber(() => qsTranslate("PasswordProtectionCore", "Enter current password."), function(entry) {
            if (protection.checkUnlockPassword(entry)) {
                currentEntry = entry
                askNewPassword()
            } else {
                retry(() => qsTranslate("PasswordProtectionCore", "Wrong password. Retry?"), askCurrentPassword)
            }
        })
    }

    function askNewPassword() {
        flow.askNumber(() => qsTranslate("PasswordProtectionCore", "Enter the new password."), function(entry) {
            // The digit box yields whole numbers only; any other entry is refused all the same.
            if (typeof entry !== "number" || isNaN(entry)) {
                flow.question(() => qsTranslate("PasswordProtectionCore", "Invalid password. Retry?"), askNewPassword)
            } else if (currentEntry !== undefined && entry === currentEntry) {
                flow.question(() => qsTranslate("PasswordProtectionCore", "New password matches current. Retry?"), askNewPassword)
            } else {
                newEntry = entry
                askRepeatedPassword()
            }
        })
    }

    function askRepeatedPassword() {
        flow.askNumber(() => qsTranslate("PasswordProtectionCore", "Repeat the new password."), function(entry) {
            if (entry !== newEntry)
                flow.question(() => qsTranslate("PasswordProtectionCore", "Passwords not match. Retry?"), askNewPassword)
            else if (protection.setUnlockPassword(entry))
                flow.message(() => qsTranslate("PasswordProtectionCore", "New password successfully set."))
            else
                flow.message(() => qsTranslate("PasswordProtectionCore", "Could not save the password!"))
        })
    }

    function startReset() {
        if (protection.recoveryEnabled)
            askRecoveryPassword()
        else
            flow.message(() => qsTranslate("PasswordProtectionCore", "Password recovery not enabled."))
    }

    function askRecoveryPassword() {
        flow.askNumber(() => qsTranslate("PasswordProtectionCore", "Enter the recovery password."), function(entry) {
            if (!protection.checkRecoveryPassword(entry)) {
                retry(() => qsTranslate("PasswordProtectionCore", "Wrong recovery password. Retry?"), askRecoveryPassword)
                return
            }
            flow.question(() => qsTranslate("PasswordProtectionCore", "Restore default password now?"), function() {
                protection.restoreDefaultPassword()
                protection.disableRecovery()
                flow.message(() => qsTranslate("PasswordProtectionCore", "Password successfully restored."))
            })
        })
    }
}
