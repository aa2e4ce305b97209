import Tavo 1.0

// The password page in its unlock mode.
PasswordPage {
    mode: "unlock"
    level: MenuLevel.PasswordProtectionUnlockProtection
}
